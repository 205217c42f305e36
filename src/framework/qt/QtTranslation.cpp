#include "framework/qt/QtTranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QString>
#include <QTranslator>

namespace pelmor {

void LoadQtTranslation(QCoreApplication& app)
{
    LoadQtTranslation(app, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

bool LoadQtTranslation(QCoreApplication& app, const QString& folder)
{
    // qtbase holds every text of the modules the program uses; qt_ja is only
    // a catalogue that pulls in the other modules' translations too.
    auto* translator = new QTranslator(&app);
    if (!translator->load(QStringLiteral("qtbase_ja"), folder) || !app.installTranslator(translator)) {
        delete translator;
        return false;
    }
    return true;
}

} // namespace pelmor
