#include "framework/qt/QtDialogFont.h"

namespace pelmor {

QStringList DialogFontFamilies()
{
    return {QStringLiteral("IPAPGothic"),     QStringLiteral("IPAGothic"),
            QStringLiteral("Noto Sans CJK JP"), QStringLiteral("Noto Sans JP"),
            QStringLiteral("Source Han Sans JP"), QStringLiteral("VL PGothic"),
            QStringLiteral("TakaoPGothic"),   QStringLiteral("Droid Sans Japanese")};
}

QFont DialogFont(int pointSize)
{
    QFont font;
    // The first of the families that is installed is used; the toolkit
    // looks them up itself, without listing every font on the system.
    font.setFamilies(DialogFontFamilies());
    font.setStyleHint(QFont::SansSerif);
    // Windows draws a 9 point dialog font 12 pixels high at 96 dpi.
    font.setPixelSize((pointSize * 96 + 36) / 72);
    return font;
}

} // namespace pelmor
