#pragma once
// A stand-in for the desktop's clipboard and URL opener that records every
// call, in order, so tests can check what was handed on and in which order.

#include "platform/Clipboard.h"
#include "platform/UrlOpener.h"

#include <string>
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
    void Open(std::string_view url) override { events.push_back({Call::Open, std::string(url)}); }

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
};

} // namespace pelmor::test
