#include "memo/Delivery.h"

#include "MemoForms.h"
#include "RecordingServices.h"
#include "memo/MemoText.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace pelmor {
namespace {

using test::RecordingDesktop;
using Call = RecordingDesktop::Call;
using Events = std::vector<std::pair<Call, std::string>>;

Events EventsOf(const RecordingDesktop& desktop)
{
    Events out;
    for (const RecordingDesktop::Event& e : desktop.events)
        out.emplace_back(e.call, e.text);
    return out;
}

// The body as the URL carries it, for a text whose only special bytes
// are its CR LF line breaks.
std::string LineBreaksEscaped(std::string text)
{
    for (std::size_t at = 0; (at = text.find("\r\n", at)) != std::string::npos; at += 6)
        text.replace(at, 2, "%0D%0A");
    return text;
}

TEST(LongMemoNotice, Is76Bytes)
{
    EXPECT_EQ(LongMemoNotice.size(), 76u);
}

TEST(DeliverMemo, EachModeAtTheLongMemoLimit)
{
    DestTable destList;
    destList.Count = 1;
    destList.Entries[0] = {"本社", "to@example.com"};
    const std::string head = "mailto:to@example.com?Subject=【ペルモア】a様より";
    const std::string noticeUrl =
        head + "&body=/* サイズが大きいためクリップボードにコピーしました。貼り付けてください */%0D%0A";

    for (const std::size_t bytes : {std::size_t{1023}, std::size_t{1024}}) {
        MemoForm form = test::FormWithMemoOf(bytes);
        form.DestIndex = 0;
        const std::string memo = ComposeMemoText(form);
        ASSERT_EQ(memo.size(), bytes);
        const std::string bodyUrl = head + "&body=" + LineBreaksEscaped(memo);

        const Events withBody = bytes < 1024 ? Events{{Call::Open, bodyUrl}}
                                             : Events{{Call::Clipboard, memo}, {Call::Open, noticeUrl}};
        const struct {
            DeliveryMode mode;
            Events events;
        } cases[] = {
            {DeliveryMode::MailerWithBody, withBody},
            {DeliveryMode::MailerWithClipboard, {{Call::Clipboard, memo}, {Call::Open, head}}},
            {DeliveryMode::ClipboardOnly, {{Call::Clipboard, memo}}},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(std::to_string(bytes) + " bytes, mode " + std::to_string(static_cast<int>(c.mode)));
            form.DeliveryMode = c.mode;
            RecordingDesktop desktop;
            int failures = 0;
            DeliverMemo(memo, form, destList, desktop, desktop, [&] { ++failures; });
            EXPECT_EQ(EventsOf(desktop), c.events);
            EXPECT_EQ(failures, 0);

            // A mail program that cannot be started is reported, once, to
            // the caller; the clipboard-only mode starts none.
            RecordingDesktop broken;
            broken.openFails = true;
            DeliverMemo(memo, form, destList, broken, broken, [&] { ++failures; });
            EXPECT_EQ(EventsOf(broken), c.events);
            EXPECT_EQ(failures, c.mode == DeliveryMode::ClipboardOnly ? 0 : 1);
        }
    }
}

} // namespace
} // namespace pelmor
