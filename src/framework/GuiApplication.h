#pragma once
// The desktop's window toolkit for the life of the program: create one
// before the first dialog.

#include "platform/Clipboard.h"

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

} // namespace pelmor
