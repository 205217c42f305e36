#pragma once
// The dialog font on Linux.

#include <QFont>
#include <QStringList>
#include <string_view>

namespace pelmor {

// "ＭＳ Ｐゴシック" is not on Linux. IPAPGothic is made with its metrics, so
// every text fits the templates as designed; failing that, any installed
// Japanese sans-serif font; failing that, the desktop's own.
QString ChooseDialogFontFamily(const QStringList& installedFamilies);

// The dialog font at the template's size, for the screen's resolution as
// Windows computes it (points at 96 dots per inch).
QFont DialogFont(int pointSize);

} // namespace pelmor
