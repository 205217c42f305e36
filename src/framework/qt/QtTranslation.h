#pragma once
// Qt's own texts (the edit fields' context menu and the like) in Japanese.

class QApplication;

namespace pelmor {

void LoadQtTranslation(QApplication& app);

} // namespace pelmor
