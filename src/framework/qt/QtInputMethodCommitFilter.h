#pragma once
// Keeps a composition that an input method flushes on a focus change from
// being committed a second time into the newly focused field.

class QApplication;

namespace pelmor {

void InstallInputMethodCommitFilter(QApplication& app);

} // namespace pelmor
