#pragma once
// Handing a composed memo on: to the mail program through a mailto: URL,
// to the clipboard, or both, as the form's delivery mode says.

#include "lists/Tables.h"
#include "memo/MemoForm.h"
#include "platform/Clipboard.h"
#include "platform/UrlOpener.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace pelmor {

// The body sent instead of a memo too long for the URL; the memo itself
// is then on the clipboard.
constexpr std::string_view LongMemoNotice =
    "/* サイズが大きいためクリップボードにコピーしました。貼り付けてください */\r\n";

// A memo text of this many bytes or more does not go into the URL; nor
// does one whose URL is longer than the opener can hand on
// (UrlOpener::MaxUrlLength).
constexpr std::size_t LongMemoBytes = 1024;

// Opens the mail program on a new message to destination `destIndex` of
// `destList` (-1 for none), the subject naming the caller, with `body`
// (none when empty). `failed` runs when the mail program cannot be
// started (see UrlOpener::Open), and instead of opening a URL longer than
// the opener takes.
void LaunchMailer(std::string_view callerName, std::int32_t destIndex, std::string_view body,
                  const DestTable& destList, UrlOpener& opener, UrlOpener::FailureHandler failed);

// Puts the text on the clipboard as it is.
void CopyTextToClipboard(std::string_view text, Clipboard& clipboard);

// Delivers `memoText` by the form's DeliveryMode, using its CallerName and
// DestIndex. A memo too long for the URL goes to the clipboard, and the
// mail gets LongMemoNotice as its body. When both the clipboard and the mail program are used, the
// clipboard is filled first, so the text is ready when the message opens.
// When the mail program cannot be started, `mailerFailed` runs: the window
// then puts the memo on the clipboard and says so, so the memo is never
// lost.
void DeliverMemo(std::string_view memoText, const MemoForm& form, const DestTable& destList,
                 Clipboard& clipboard, UrlOpener& opener, const UrlOpener::FailureHandler& mailerFailed);

} // namespace pelmor
