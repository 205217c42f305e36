/*
 * Builds the memo by appending fixed pieces and the form's texts to one string, top to bottom. The
 * reason blocks share one helper, which skips a reason that is off, so the order of its calls is
 * the order in the memo. Nothing is converted or checked on the way.
 */
#include "memo/MemoText.h"

#include <cstdint>
#include <string_view>

namespace pelmor {

namespace {

// These pieces are joined to the form's code page 932 texts as raw bytes, so they must be compiled
// to that code page too.
constexpr std::string_view kOpeningLine = "-------- 伝言（ここから）--------\r\n";
constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kBullet = "■";
constexpr std::string_view kCallerSuffix = "　様より";
constexpr std::string_view kDateHeading = "■日時：";
constexpr std::string_view kPhoneCalledHeading = "■電話がありました\r\n";
constexpr std::string_view kWillCallAgainHeading = "■また電話します\r\n";
constexpr std::string_view kPleaseCallBackHeading = "■電話をください\r\n";
constexpr std::string_view kVisitedHeading = "■来訪されました\r\n";
constexpr std::string_view kWillVisitAgainHeading = "■また訪問します\r\n";
constexpr std::string_view kPleaseComeHeading = "■来てください\r\n";
constexpr std::string_view kWhenLabel = "　いつ頃：";
constexpr std::string_view kTelLabel = "　TEL：";
constexpr std::string_view kPlaceLabel = "　場所：";
constexpr std::string_view kMatterHeading = "■用件\r\n";
constexpr std::string_view kClosingLine = "-------- 伝言（ここまで）--------\r\n";

// One reason block: the heading, the detail line if there is a detail,
// then an empty line. Nothing for a reason that is off.
void AppendReason(std::string& memo, std::int32_t flag, std::string_view heading, std::string_view label = {},
                  std::string_view detail = {})
{
    if (flag != 1)
        return;
    memo += heading;
    // The label goes with its detail: with "15:00" the block is heading, label and "15:00", empty
    // line; with no detail it is heading, empty line.
    if (!detail.empty()) {
        memo += label;
        memo += detail;
        memo += kLineEnd;
    }
    // The heading or detail line has already ended, so this makes the empty line.
    memo += kLineEnd;
}

} // namespace

std::string ComposeMemoText(const MemoForm& form)
{
    std::string memo;
    memo += kOpeningLine;
    memo += kLineEnd;
    memo += kBullet;
    memo += form.CallerName;
    memo += kCallerSuffix;
    memo += kLineEnd;
    memo += kLineEnd;
    memo += kDateHeading;
    memo += form.StampText;
    memo += kLineEnd;
    memo += kLineEnd;
    AppendReason(memo, form.PhoneCalled, kPhoneCalledHeading);
    AppendReason(memo, form.WillCallAgain, kWillCallAgainHeading, kWhenLabel, form.CallAgainWhen);
    AppendReason(memo, form.PleaseCallBack, kPleaseCallBackHeading, kTelLabel, form.CallBackTel);
    AppendReason(memo, form.Visited, kVisitedHeading);
    AppendReason(memo, form.WillVisitAgain, kWillVisitAgainHeading, kWhenLabel, form.VisitAgainWhen);
    AppendReason(memo, form.PleaseCome, kPleaseComeHeading, kPlaceLabel, form.ComePlace);
    if (!form.MatterText.empty()) {
        memo += kMatterHeading;
        memo += form.MatterText;
        // Added whatever the text ends with, so matter ending in CR LF leaves an empty line before
        // the closing line.
        memo += kLineEnd;
    }
    memo += kClosingLine;
    return memo;
}

} // namespace pelmor
