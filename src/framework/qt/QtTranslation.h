#pragma once
// Qt's own texts (the edit fields' context menu and the like) in Japanese.

class QCoreApplication;
class QString;

namespace pelmor {

// Installs Qt's Japanese translation from where Qt's installation keeps its
// translations, whatever the locale: the program is Japanese throughout.
// Where it is missing, Qt's texts stay English.
void LoadQtTranslation(QCoreApplication& app);

// The same from `folder`; false, with nothing installed, where the folder
// holds no readable translation.
bool LoadQtTranslation(QCoreApplication& app, const QString& folder);

} // namespace pelmor
