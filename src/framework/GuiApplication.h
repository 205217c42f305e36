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

// What the back end runs when the desktop's session ends (a log-off, a
// shutdown) or one of the signals below arrives: CDialog::EndSession,
// which CDialog sets here as it opens a window. Nothing runs before.
void SetSessionEndHandler(void (*handler)());

// While it lives, SIGTERM, SIGHUP and SIGINT end the session as the
// desktop's log-off does (CDialog::EndSession), from the event loop: the
// open windows close and the main window keeps its settings, where the
// signal's own action would end the process at once. A signal that the
// program was started with ignored (nohup's SIGHUP) stays ignored. Make it
// once the GuiApplication exists. Windows has no such signals (a log-off
// reaches the windows as a message there): it does nothing.
class SessionEndOnSignals {
public:
    SessionEndOnSignals();
    ~SessionEndOnSignals();
    SessionEndOnSignals(const SessionEndOnSignals&) = delete;
    SessionEndOnSignals& operator=(const SessionEndOnSignals&) = delete;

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
