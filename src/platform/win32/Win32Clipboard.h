#pragma once
// The Windows clipboard.

#include "platform/Clipboard.h"

namespace pelmor {

// Puts the text on as CF_UNICODETEXT, as CF_TEXT (the very code page 932
// bytes) and with CF_LOCALE Japanese, so that a program that reads either
// form, or converts one to the other, gets the same text. While another
// program holds the clipboard it tries again a few times, briefly, then
// gives up without a trace.
class Win32Clipboard final : public Clipboard {
public:
    void SetText(std::string_view text) override;
};

} // namespace pelmor
