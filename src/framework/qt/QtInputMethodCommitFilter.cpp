#include "framework/qt/QtInputMethodCommitFilter.h"

#include <QApplication>

namespace pelmor {

void InstallInputMethodCommitFilter(QApplication&) {}

} // namespace pelmor
