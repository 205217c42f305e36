#include "framework/qt/QtDialogFont.h"

#include <QFontDatabase>

namespace pelmor {

QString ChooseDialogFontFamily(const QStringList& installedFamilies)
{
    static const char* const kPreferred[] = {
        "IPAPGothic", "IPAGothic", "Noto Sans CJK JP", "Noto Sans JP", "Source Han Sans JP",
        "VL PGothic", "TakaoPGothic", "Droid Sans Japanese",
    };
    for (const char* family : kPreferred)
        if (installedFamilies.contains(QLatin1String(family), Qt::CaseInsensitive))
            return QLatin1String(family);
    return {};
}

QFont DialogFont(int pointSize)
{
    // Looked up once: listing the installed fonts takes a while.
    static const QString family = ChooseDialogFontFamily(QFontDatabase::families());
    QFont font;
    if (!family.isEmpty())
        font.setFamily(family);
    // Windows draws a 9 point dialog font 12 pixels high at 96 dpi.
    font.setPixelSize((pointSize * 96 + 36) / 72);
    return font;
}

} // namespace pelmor
