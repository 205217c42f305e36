#pragma once
// The shell's "open": hands a URL to the program the desktop associates
// with it (the mail program for mailto:, the browser for a web page).

#include <string_view>

namespace pelmor {

class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    // `url` is code page 932 text. Never reports a failure: what the
    // desktop does with the URL is its own affair.
    virtual void Open(std::string_view url) = 0;
};

// The desktop's own opener.
class ShellUrlOpener final : public UrlOpener {
public:
    void Open(std::string_view url) override;
};

} // namespace pelmor
