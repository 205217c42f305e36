#include "memo/Delivery.h"

#include "memo/MailUrl.h"

#include <string>
#include <utility>

namespace pelmor {

void LaunchMailer(std::string_view callerName, std::int32_t destIndex, std::string_view body,
                  const DestTable& destList, UrlOpener& opener, UrlOpener::FailureHandler failed)
{
    opener.Open(MailUrl(callerName, destIndex, body, destList), std::move(failed));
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
