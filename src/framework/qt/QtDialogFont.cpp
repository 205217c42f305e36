#include "framework/qt/QtDialogFont.h"

#include <QByteArray>

#include <fontconfig/fontconfig.h>

namespace pelmor {

QStringList DialogFontFamilies()
{
    return {QStringLiteral("IPAPGothic"),     QStringLiteral("IPAGothic"),
            QStringLiteral("Noto Sans CJK JP"), QStringLiteral("Noto Sans JP"),
            QStringLiteral("Source Han Sans JP"), QStringLiteral("VL PGothic"),
            QStringLiteral("TakaoPGothic"),   QStringLiteral("Droid Sans Japanese")};
}

namespace {

// A font has the family under any of its names, in whichever language
// (IPAPGothic is "IPA Pゴシック" too, the name the toolkit reports in a
// Japanese session): fontconfig lists the fonts that have it.
bool IsInstalled(const QString& family)
{
    const QByteArray name = family.toUtf8();
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.constData()));
    FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, nullptr);
    FcFontSet* fonts = FcFontList(nullptr, pattern, objects);
    const bool found = fonts && fonts->nfont > 0;
    if (fonts)
        FcFontSetDestroy(fonts);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    return found;
}

} // namespace

QString FirstInstalledFamily(const QStringList& families)
{
    for (const QString& family : families)
        if (!family.isEmpty() && IsInstalled(family))
            return family;
    return {};
}

QFont DialogFont(int pointSize)
{
    // Chosen once: a font asked for with the whole list makes the toolkit
    // search its fallbacks for every family that is missing, at every font
    // it resolves.
    static const QString family = FirstInstalledFamily(DialogFontFamilies());
    QFont font;
    if (family.isEmpty())
        font.setFamilies(DialogFontFamilies());
    else
        font.setFamily(family);
    font.setStyleHint(QFont::SansSerif);
    // Windows draws a 9 point dialog font 12 pixels high at 96 dpi.
    font.setPixelSize((pointSize * 96 + 36) / 72);
    return font;
}

} // namespace pelmor
