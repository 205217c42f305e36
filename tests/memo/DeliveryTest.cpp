#include "memo/Delivery.h"

#include "MailUrlParts.h"
#include "MemoForms.h"
#include "RecordingServices.h"
#include "memo/MemoText.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace pelmor {
namespace {

using test::MemoBodyEscaped;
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

// The mail of a memo too long for its URL gets, as its whole body, the
// notice asking to paste it: 76 bytes with its CR LF.
TEST(LongMemoNotice, IsTheWholeBodyOfALongMemosMail)
{
    MemoForm form = test::FormWithMemoOf(1024);
    form.DeliveryMode = DeliveryMode::MailerWithBody;
    RecordingDesktop desktop;
    DeliverMemo(ComposeMemoText(form), form, DestTable{}, desktop, desktop, [] {});
    ASSERT_EQ(desktop.events.size(), 2u);
    const auto parts = test::SplitMailUrl(desktop.events[1].text);
    ASSERT_TRUE(parts);
    ASSERT_EQ(parts->fields.size(), 2u);
    EXPECT_EQ(parts->fields[1], (std::pair<std::string, std::string>{
                                    "body", "/* サイズが大きいためクリップボードにコピーしました。貼り付けてください */\r\n"}));
    EXPECT_EQ(parts->fields[1].second.size(), 76u);
}

TEST(DeliverMemo, EachModeAtTheLongMemoLimit)
{
    DestTable destList;
    destList.Count = 1;
    destList.Entries[0] = {"本社", "to@example.com"};
    const std::string head = "mailto:to@example.com?Subject=【ペルモア】a様より";
    const std::string noticeUrl =
        head + "&body=/*%20サイズが大きいためクリップボードにコピーしました。貼り付けてください%20*/%0D%0A";

    for (const std::size_t bytes : {std::size_t{1023}, std::size_t{1024}}) {
        MemoForm form = test::FormWithMemoOf(bytes);
        form.DestIndex = 0;
        const std::string memo = ComposeMemoText(form);
        ASSERT_EQ(memo.size(), bytes);
        const std::string bodyUrl = head + "&body=" + MemoBodyEscaped(memo);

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

// An opener with a bound on the URL's length, counted by `length` (bytes
// unless given); what it opens is recorded by `desktop`, in order with the
// clipboard.
class BoundedOpener final : public UrlOpener {
public:
    BoundedOpener(RecordingDesktop& desktop, std::size_t bound,
                  std::function<std::size_t(std::string_view)> length = {})
        : desktop_(desktop), bound_(bound), length_(std::move(length))
    {
    }
    void Open(std::string_view url, FailureHandler failed) override { desktop_.Open(url, std::move(failed)); }
    std::size_t MaxUrlLength() const override { return bound_; }
    std::size_t UrlLength(std::string_view url) const override { return length_ ? length_(url) : url.size(); }

private:
    RecordingDesktop& desktop_;
    std::size_t bound_;
    std::function<std::size_t(std::string_view)> length_;
};

// The mail program gets the memo as body only while its URL keeps within
// the opener's bound; past it the memo takes the long memo's way, the
// same as a memo of 1024 bytes, whatever its own size.
TEST(DeliverMemo, UrlOverTheOpenersBoundTakesTheLongMemoWay)
{
    const std::string head = "mailto:?Subject=【ペルモア】a様より";
    const std::string noticeUrl = head + "&body=" + MemoBodyEscaped(LongMemoNotice);
    const std::string longMemo = ComposeMemoText(test::FormWithMemoOf(1023));
    const std::string shortMemo = ComposeMemoText(test::FormWithMemoOf(300));
    const std::string longUrl = head + "&body=" + MemoBodyEscaped(longMemo);
    const std::string shortUrl = head + "&body=" + MemoBodyEscaped(shortMemo);
    ASSERT_EQ(longMemo.size(), 1023u);
    ASSERT_GT(longUrl.size(), 1023u);

    const Events longWay = {{Call::Clipboard, longMemo}, {Call::Open, noticeUrl}};
    const struct {
        const char* what;
        const std::string& memo;
        std::size_t bound;
        Events events;
    } cases[] = {
        {"1023 bytes, mostly ASCII, over a bound of 900", longMemo, 900, longWay},
        {"1023 bytes, one over the bound", longMemo, longUrl.size() - 1, longWay},
        {"1023 bytes, exactly at the bound", longMemo, longUrl.size(), {{Call::Open, longUrl}}},
        {"1023 bytes, no bound", longMemo, UrlOpener::kNoUrlBound, {{Call::Open, longUrl}}},
        {"300 bytes, under a bound of 900", shortMemo, 900, {{Call::Open, shortUrl}}},
        {"300 bytes, one over the bound", shortMemo, shortUrl.size() - 1,
         {{Call::Clipboard, shortMemo}, {Call::Open, head + "&body=" + MemoBodyEscaped(LongMemoNotice)}}},
    };
    MemoForm form = test::SmallestForm();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RecordingDesktop desktop;
        BoundedOpener opener(desktop, c.bound);
        int failures = 0;
        DeliverMemo(c.memo, form, DestTable{}, desktop, opener, [&] { ++failures; });
        EXPECT_EQ(EventsOf(desktop), c.events);
        EXPECT_EQ(failures, 0);
    }

    // The other mode with a mail program sends no body: its URL goes as it
    // is, never with the notice.
    form.DeliveryMode = DeliveryMode::MailerWithClipboard;
    RecordingDesktop desktop;
    BoundedOpener opener(desktop, head.size());
    DeliverMemo(longMemo, form, DestTable{}, desktop, opener, {});
    EXPECT_EQ(EventsOf(desktop), (Events{{Call::Clipboard, longMemo}, {Call::Open, head}}));
}

// A URL over the bound even without the memo in it (an address of 2,000
// characters from an edited list file) is never opened: the mail program
// counts as one that could not start, so the window keeps the memo on the
// clipboard and says so.
TEST(DeliverMemo, UrlOverTheBoundWithoutTheMemoIsNotOpenedButReported)
{
    DestTable destList;
    destList.Count = 1;
    destList.Entries[0] = {"長い", std::string(2000, 'a') + "@example.com"};
    const std::string memo = ComposeMemoText(test::FormWithMemoOf(300));
    for (const DeliveryMode mode : {DeliveryMode::MailerWithBody, DeliveryMode::MailerWithClipboard}) {
        SCOPED_TRACE(static_cast<int>(mode));
        MemoForm form = test::SmallestForm();
        form.DeliveryMode = mode;
        form.DestIndex = 0;
        RecordingDesktop desktop;
        BoundedOpener opener(desktop, 900);
        int failures = 0;
        DeliverMemo(memo, form, destList, desktop, opener, [&] { ++failures; });
        EXPECT_EQ(EventsOf(desktop), (Events{{Call::Clipboard, memo}}));
        EXPECT_EQ(failures, 1);
    }
}

// With this desktop's own bound and count: on Windows a 1023-byte memo of
// mostly ASCII, its line breaks escaped, is too long for the shell and
// takes the long memo's way; elsewhere it goes as body.
TEST(DeliverMemo, ThisDesktopsBoundOnAMostlyAsciiMemoOf1023Bytes)
{
    ShellUrlOpener shell(nullptr);
    RecordingDesktop desktop;
    BoundedOpener opener(desktop, shell.MaxUrlLength(),
                         [&shell](std::string_view url) { return shell.UrlLength(url); });
    const std::string memo = ComposeMemoText(test::FormWithMemoOf(1023));
    DeliverMemo(memo, test::SmallestForm(), DestTable{}, desktop, opener, {});
    const std::string head = "mailto:?Subject=【ペルモア】a様より&body=";
#ifdef _WIN32
    EXPECT_EQ(EventsOf(desktop),
              (Events{{Call::Clipboard, memo}, {Call::Open, head + MemoBodyEscaped(LongMemoNotice)}}));
#else
    EXPECT_EQ(EventsOf(desktop), (Events{{Call::Open, head + MemoBodyEscaped(memo)}}));
#endif
}

} // namespace
} // namespace pelmor
