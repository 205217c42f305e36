#pragma once
// The dialog font on Linux.

#include <QFont>
#include <QString>
#include <QStringList>
#include <string_view>

namespace pelmor {

// "ＭＳ Ｐゴシック" is not on Linux. IPAPGothic is made with its metrics, so
// every text fits the templates as designed; failing that, one of the
// usual Japanese sans-serif fonts; failing that, the desktop's own sans
// serif, with the toolkit's fallback for Japanese characters.
QStringList DialogFontFamilies();

// The first of `families` that is installed (not one the font
// configuration would put in its place); empty when none is.
QString FirstInstalledFamily(const QStringList& families);

// The dialog font at the template's size, for the screen's resolution as
// Windows computes it (points at 96 dots per inch).
QFont DialogFont(int pointSize);

} // namespace pelmor
