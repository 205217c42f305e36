/*
 * Checks the text that ComposeMemoText makes from a MemoForm: opening line, caller, date, the
 * reasons that are on, the matter and the closing line. Most tests start from FormOfCallerA,
 * switch on what they need and expect their own lines between kHead and kClosing. Sizes are in
 * bytes, with two for each Japanese character or full-width sign, so they hold only while the
 * literals are compiled to that double-byte encoding.
 */
#include "memo/MemoText.h"

#include "MemoForms.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <string>

namespace pelmor {
namespace {

using test::kLabelStamp;

// The memo up to and including the empty line after the date line, and
// the closing line, for a caller "a" and the fixed stamp.
const std::string kHead = "-------- 伝言（ここから）--------\r\n\r\n■a　様より\r\n\r\n■日時：" + kLabelStamp + "\r\n\r\n";
const std::string kClosing = "-------- 伝言（ここまで）--------\r\n";

// No reason is on and no matter is set here; the tests rely on a new MemoForm having its flags off
// and its texts empty.
MemoForm FormOfCallerA()
{
    MemoForm form;
    form.CallerName = "a";
    form.StampText = kLabelStamp;
    return form;
}

TEST(ComposeMemoText, WorkedMemoByteForByte)
{
    const std::string memo = ComposeMemoText(test::WorkedForm());
    EXPECT_EQ(memo.size(), 229u);
    // Both sides go through Hex, so the comparison is made on the bytes written out and not on
    // text a console may garble.
    EXPECT_EQ(test::Hex(memo), test::Hex(test::kWorkedMemo));
    // The caller line's bullet, full-width space and line end as bytes.
    EXPECT_NE(memo.find("\x81\xA1\x97\xE9\x96\xD8\x81\x40\x97\x6C\x82\xE6\x82\xE8\r\n"), std::string::npos);
}

TEST(ComposeMemoText, SmallestMemoIs143Bytes)
{
    const std::string memo = ComposeMemoText(test::SmallestForm());
    EXPECT_EQ(memo.size(), 143u);
    EXPECT_EQ(memo, kHead + "■電話がありました\r\n\r\n" + kClosing);
}

TEST(ComposeMemoText, EveryReasonInBoxOrderWithItsDetail)
{
    // Not a form the rules allow, but it shows every heading and label.
    MemoForm form = FormOfCallerA();
    // The flags are set in reverse, yet the memo has to list the reasons in box order.
    form.PleaseCome = form.WillVisitAgain = form.Visited = 1;
    form.PleaseCallBack = form.WillCallAgain = form.PhoneCalled = 1;
    form.CallAgainWhen = "2時頃";
    form.CallBackTel = "1";
    form.VisitAgainWhen = "明日";
    form.ComePlace = "本社";
    EXPECT_EQ(ComposeMemoText(form), kHead +
                                         "■電話がありました\r\n\r\n"
                                         "■また電話します\r\n　いつ頃：2時頃\r\n\r\n"
                                         "■電話をください\r\n　TEL：1\r\n\r\n"
                                         "■来訪されました\r\n\r\n"
                                         "■また訪問します\r\n　いつ頃：明日\r\n\r\n"
                                         "■来てください\r\n　場所：本社\r\n\r\n" +
                                         kClosing);
}

TEST(ComposeMemoText, ReasonWithEmptyDetailHasNoDetailLine)
{
    MemoForm form = FormOfCallerA();
    // These are the four reasons that have a detail text. With the text empty, the label line goes
    // too, but the empty line after the heading stays.
    form.WillCallAgain = form.PleaseCallBack = form.WillVisitAgain = form.PleaseCome = 1;
    EXPECT_EQ(ComposeMemoText(form), kHead +
                                         "■また電話します\r\n\r\n"
                                         "■電話をください\r\n\r\n"
                                         "■また訪問します\r\n\r\n"
                                         "■来てください\r\n\r\n" +
                                         kClosing);
}

TEST(ComposeMemoText, DetailOfAReasonSwitchedOffIsLeftOut)
{
    MemoForm form = FormOfCallerA();
    form.PhoneCalled = 1;
    // The form keeps a detail text after its reason goes off, so the flag decides whether the line
    // is written, not the text.
    form.CallAgainWhen = "2時頃"; // WillCallAgain was switched off after typing
    form.CallBackTel = "03";
    form.VisitAgainWhen = "明日";
    form.ComePlace = "本社";
    EXPECT_EQ(ComposeMemoText(form), kHead + "■電話がありました\r\n\r\n" + kClosing);
}

// The matter is followed by one line break whether or not it ends with one, so "件\r\n" leaves an
// empty line before the closing line. Nothing is escaped at this stage: "%0A" and "&" stay as
// typed, and MailUrl escapes them later.
TEST(ComposeMemoText, MatterBlockCopiesTheTextUnchanged)
{
    const struct {
        const char* what;
        std::string matter;
        std::string block;
    } cases[] = {
        {"ending with a line break gives an empty line", "件\r\n", "■用件\r\n件\r\n\r\n"},
        {"spaces and escapes stay", " %0A & ", "■用件\r\n %0A & \r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MemoForm form = FormOfCallerA();
        form.Visited = 1;
        form.MatterText = c.matter;
        EXPECT_EQ(ComposeMemoText(form), kHead + "■来訪されました\r\n\r\n" + c.block + kClosing);
    }
}

} // namespace
} // namespace pelmor
