#pragma once
// The maker's addresses and notice, shown in the About box and opened from
// the system menu.

#include "res/Version.h"

#include <string_view>

namespace pelmor::res {

constexpr std::string_view kMakerPageUrl = "https://www.pelmor.example/";
constexpr std::string_view kDonationPageUrl = "https://www.pelmor.example/donation/";
constexpr std::string_view kNoticeLine1 = "Copyright (C) 2026 ペルモア開発チーム";
constexpr std::string_view kNoticeLine2 = "本ソフトウェアは無償でご利用いただけます。";
// The holder of the license (LICENSE), as the version block of Pelmor.exe
// names it. The About box keeps its own notice line.
constexpr std::string_view kLegalCopyright = "Copyright (C) 2026 The Pelmor developers";
// The About box writes the version in the program's old style: the major
// number, a dot, then the minor and patch numbers run together, so 1.2.2
// is "version 1.22".
constexpr std::string_view kVersionText = "version " PELMOR_VERSION_TEXT(PELMOR_VERSION_MAJOR) "." PELMOR_VERSION_TEXT(
    PELMOR_VERSION_MINOR) PELMOR_VERSION_TEXT(PELMOR_VERSION_PATCH);

} // namespace pelmor::res
