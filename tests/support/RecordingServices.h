#pragma once
// A stand-in for the desktop's clipboard and URL opener that records every
// call, in order, so tests can check what was handed on and in which order.

#include "platform/Clipboard.h"
#include "platform/UrlOpener.h"

#include <string>
#include <utility>
#include <vector>

namespace pelmor::test {

class RecordingDesktop final : public Clipboard, public UrlOpener {
public:
    enum class Call { Clipboard, Open };
    struct Event {
        Call call;
        std::string text;
    };

    void SetText(std::string_view text) override { events.push_back({Call::Clipboard, std::string(text)}); }
    // Each URL is recorded; with `openFails` the opener cannot be started
    // and says so at once. Otherwise the failure handler is kept, so that
    // a test can report a failure later, as an opener that ends does.
    void Open(std::string_view url, FailureHandler failed) override
    {
        events.push_back({Call::Open, std::string(url)});
        if (openFails && failed)
            failed();
        else
            pendingFailures.push_back(std::move(failed));
    }
    // The opener of every open so far ends reporting a failure.
    void FailPendingOpens()
    {
        std::vector<FailureHandler> handlers;
        handlers.swap(pendingFailures);
        for (const FailureHandler& failed : handlers)
            if (failed)
                failed();
    }

    std::vector<std::string> Texts(Call call) const
    {
        std::vector<std::string> out;
        for (const Event& e : events)
            if (e.call == call)
                out.push_back(e.text);
        return out;
    }
    std::vector<std::string> ClipboardTexts() const { return Texts(Call::Clipboard); }
    std::vector<std::string> OpenedUrls() const { return Texts(Call::Open); }

    std::vector<Event> events;
    bool openFails = false;
    std::vector<FailureHandler> pendingFailures;
};

} // namespace pelmor::test
