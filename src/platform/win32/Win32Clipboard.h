#pragma once
// The Windows clipboard.

#include "platform/Clipboard.h"

// The window handle type of <windows.h> (HWND), without the header.
struct HWND__;

namespace pelmor {

// Puts the text on as CF_UNICODETEXT, as CF_TEXT (the very code page 932
// bytes) and with CF_LOCALE Japanese, so that a program that reads either
// form, or converts one to the other, gets the same text. While another
// program holds the clipboard it tries again a few times, briefly, then
// gives up without a trace.
class Win32Clipboard final : public Clipboard {
public:
    // `owner` is the window the clipboard's content belongs to, the main
    // window; without one the content belongs to no window, which is fine
    // for text that is rendered at once.
    explicit Win32Clipboard(HWND__* owner = nullptr) : owner_(owner) {}
    void SetText(std::string_view text) override;

private:
    HWND__* owner_;
};

} // namespace pelmor
