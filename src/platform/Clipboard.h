#pragma once
// The system clipboard, plain text. The window toolkit provides it.

#include <string_view>

namespace pelmor {

class Clipboard {
public:
    virtual ~Clipboard() = default;
    // Puts `text` (code page 932) on the clipboard. Never reports a
    // failure: when the clipboard cannot be had the text is not placed.
    virtual void SetText(std::string_view text) = 0;
};

} // namespace pelmor
