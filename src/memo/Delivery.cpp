#include "memo/Delivery.h"

#include "memo/MailUrl.h"

#include <string>
#include <utility>

namespace pelmor {

void LaunchMailer(std::string_view callerName, std::int32_t destIndex, std::string_view body,
                  const DestTable& destList, UrlOpener& opener, UrlOpener::FailureHandler failed)
{
    const std::string url = MailUrl(callerName, destIndex, body, destList);
    // Even without a memo in it the URL can be too long for the shell (an
    // address of hundreds of characters, edited into the list file): it is
    // not handed on, and counts as a mail program that could not start.
    if (opener.UrlLength(url) > opener.MaxUrlLength()) {
        if (failed)
            failed();
        return;
    }
    opener.Open(url, std::move(failed));
}

void CopyTextToClipboard(std::string_view text, Clipboard& clipboard)
{
    clipboard.SetText(text);
}

void DeliverMemo(std::string_view memoText, const MemoForm& form, const DestTable& destList,
                 Clipboard& clipboard, UrlOpener& opener, const UrlOpener::FailureHandler& mailerFailed)
{
    switch (form.DeliveryMode) {
    case DeliveryMode::MailerWithClipboard:
        CopyTextToClipboard(memoText, clipboard);
        LaunchMailer(form.CallerName, form.DestIndex, {}, destList, opener, mailerFailed);
        return;
    case DeliveryMode::ClipboardOnly:
        CopyTextToClipboard(memoText, clipboard);
        return;
    case DeliveryMode::MailerWithBody:
    default:
        if (memoText.size() < LongMemoBytes) {
            std::string url = MailUrl(form.CallerName, form.DestIndex, memoText, destList);
            if (opener.UrlLength(url) <= opener.MaxUrlLength()) {
                opener.Open(url, mailerFailed);
                return;
            }
        }
        CopyTextToClipboard(memoText, clipboard);
        LaunchMailer(form.CallerName, form.DestIndex, LongMemoNotice, destList, opener, mailerFailed);
        return;
    }
}

} // namespace pelmor
