#pragma once
// The names for screen readers of the controls whose own text or label
// does not say what they are. The templates name their controls with them,
// and the string table holds them, so that the Windows program carries
// them among its resources.

#include <string_view>

namespace pelmor::res {

constexpr std::string_view kNameCallAgainWhen = "「また電話します」のいつ頃";
constexpr std::string_view kNameCallBackTel = "「電話をください」のTEL.";
constexpr std::string_view kNameVisitAgainWhen = "「また訪問します」のいつ頃";
constexpr std::string_view kNameComePlace = "「来てください」の場所";
constexpr std::string_view kNameBlackList = "ブラックリスト";
constexpr std::string_view kNameSend = "伝言";
constexpr std::string_view kNameClock = "日時";

} // namespace pelmor::res
