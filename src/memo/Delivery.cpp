#include "memo/Delivery.h"

#include "memo/MailUrl.h"

namespace pelmor {

void LaunchMailer(std::string_view callerName, std::int32_t destIndex, std::string_view body,
                  const DestTable& destList, UrlOpener& opener)
{
    opener.Open(MailUrl(callerName, destIndex, body, destList));
}

void CopyTextToClipboard(std::string_view text, Clipboard& clipboard)
{
    clipboard.SetText(text);
}

void DeliverMemo(std::string_view memoText, const MemoForm& form, const DestTable& destList,
                 Clipboard& clipboard, UrlOpener& opener)
{
    switch (form.DeliveryMode) {
    case DeliveryMode::MailerWithClipboard:
        CopyTextToClipboard(memoText, clipboard);
        LaunchMailer(form.CallerName, form.DestIndex, {}, destList, opener);
        return;
    case DeliveryMode::ClipboardOnly:
        CopyTextToClipboard(memoText, clipboard);
        return;
    case DeliveryMode::MailerWithBody:
    default:
        if (memoText.size() >= LongMemoBytes) {
            CopyTextToClipboard(memoText, clipboard);
            LaunchMailer(form.CallerName, form.DestIndex, LongMemoNotice, destList, opener);
        } else {
            LaunchMailer(form.CallerName, form.DestIndex, memoText, destList, opener);
        }
        return;
    }
}

} // namespace pelmor
