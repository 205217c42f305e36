#pragma once
// The shell's "open": hands a URL to the program the desktop associates
// with it (the mail program for mailto:, the browser for a web page).

#include <cstddef>
#include <functional>
#include <limits>
#include <string_view>

namespace pelmor {

class UrlOpener {
public:
    // Runs on the user-interface thread when the desktop could not open a URL.
    using FailureHandler = std::function<void()>;

    virtual ~UrlOpener() = default;

    // Hands `url` (code page 932 text) to the desktop and returns without
    // waiting for it. When the desktop cannot open it, `failed` runs, if
    // set: before Open returns when the opener cannot be started at all,
    // and later, through the event loop, when the opener ends and reports
    // a failure. Without `failed` a failure goes unremarked.
    virtual void Open(std::string_view url, FailureHandler failed) = 0;

    // The longest URL, counted as UrlLength counts, that Open hands on
    // whole and safely; kNoUrlBound where the desktop sets none. A longer
    // one must not be opened: it might arrive cut short, or not at all.
    static constexpr std::size_t kNoUrlBound = std::numeric_limits<std::size_t>::max();
    virtual std::size_t MaxUrlLength() const { return kNoUrlBound; }
    // The length of `url` in the units the desktop counts (Windows: UTF-16
    // code units; otherwise bytes).
    virtual std::size_t UrlLength(std::string_view url) const { return url.size(); }
};

// Runs a task on the user-interface thread, from its event loop. May be
// called from any thread.
using UiThreadPoster = std::function<void(std::function<void()>)>;

// The desktop's own opener. Failures that are only known once the opener
// has ended reach `failed` through `post`.
class ShellUrlOpener final : public UrlOpener {
public:
    explicit ShellUrlOpener(UiThreadPoster post);
    void Open(std::string_view url, FailureHandler failed) override;
    std::size_t MaxUrlLength() const override;
    std::size_t UrlLength(std::string_view url) const override;

private:
    UiThreadPoster post_;
};

} // namespace pelmor
