#pragma once
// The resource script of Pelmor.exe, made from the program's own data: the
// dialog templates, the string table, the icon, the manifest and the
// version block.

#include "res/Version.h"

#include <string>
#include <string_view>

namespace pelmor::res {

// The whole script, ASCII only: every other character is written as a
// UTF-16 escape, so the script reads the same whatever code page the
// resource compiler assumes. `iconFile` names the icon group's .ico.
std::string ResourceScript(std::string_view iconFile);

// The program's version, as the version block carries it: the project's
// three numbers and a build number that is always 0.
constexpr int kVersionParts[4] = {PELMOR_VERSION_MAJOR, PELMOR_VERSION_MINOR, PELMOR_VERSION_PATCH, 0};

} // namespace pelmor::res
