#pragma once
// The desktop's window toolkit for the life of the program: create one
// before the first dialog.

#include "platform/Clipboard.h"

#include <functional>
#include <memory>

namespace pelmor {

class GuiApplication {
public:
    GuiApplication(int& argc, char** argv);
    ~GuiApplication();
    GuiApplication(const GuiApplication&) = delete;
    GuiApplication& operator=(const GuiApplication&) = delete;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// The system clipboard, plain text, through the window toolkit.
Clipboard& SystemClipboard();

// Queues `task` to run on the user-interface thread from its event loop.
// Safe from any thread; once the application has ended, tasks are dropped.
void PostToUiThread(std::function<void()> task);

// Runs what waits in the event loop now, for tests that need the loop
// without a modal run.
void ProcessPendingEvents();

} // namespace pelmor
