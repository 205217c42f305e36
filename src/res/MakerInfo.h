#pragma once
// The maker's addresses and notice, shown in the About box and opened from
// the system menu.

#include <string_view>

namespace pelmor::res {

constexpr std::string_view kMakerPageUrl = "https://www.pelmor.example/";
constexpr std::string_view kDonationPageUrl = "https://www.pelmor.example/donation/";
constexpr std::string_view kNoticeLine1 = "Copyright (C) 2026 ペルモア開発チーム";
constexpr std::string_view kNoticeLine2 = "本ソフトウェアは無償でご利用いただけます。";
constexpr std::string_view kVersionText = "version 1.22";

} // namespace pelmor::res
