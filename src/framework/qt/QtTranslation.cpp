#include "framework/qt/QtTranslation.h"

#include <QApplication>

namespace pelmor {

void LoadQtTranslation(QApplication&) {}

} // namespace pelmor
