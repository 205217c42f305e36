#pragma once
// Names for screen readers that Windows does not take from the window
// order by itself: a control's own name (ControlTemplate::name), a list
// named by its window's title, and, to be sure, a field whose label is a
// hidden static. They are given to Active Accessibility directly (dynamic
// annotation, IAccPropServices) while a screen reader runs: the program
// loads ole32 and starts COM only then, so a start without one pays nothing.

#include "framework/DialogTemplate.h"

#include <windows.h>

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <vector>

struct IAccPropServices;

namespace pelmor {

// A control that is named directly: by its name for screen readers
// (AccessibleNameOf), or by the window's title; a clock-like label has its
// changing text as its description instead.
struct ControlAnnotation {
    std::size_t index;  // in the template
    int id;
    bool namedByTitle;
    bool describedByText;
};

// The controls of a template that are named directly, in template order.
std::vector<ControlAnnotation> ControlAnnotationsOf(std::span<const ControlTemplate> controls);

// What the system says: a screen reader (or another program that wants
// the names) runs.
bool ScreenReaderRunning();

// One dialog's annotations, cleared again when it goes.
class AccessibleAnnotations {
public:
    // Annotates the controls of `dialog`; null when the system offers no
    // annotation service.
    static std::unique_ptr<AccessibleAnnotations> Make(HWND dialog, std::span<const ControlTemplate> controls);
    ~AccessibleAnnotations();
    AccessibleAnnotations(const AccessibleAnnotations&) = delete;
    AccessibleAnnotations& operator=(const AccessibleAnnotations&) = delete;

    // The window's title has changed: the controls it names follow.
    void Retitle();

private:
    class TextServer;
    AccessibleAnnotations(IAccPropServices& services, HWND dialog, std::span<const ControlTemplate> controls);
    void Name(const ControlAnnotation& annotation, HWND control, const std::wstring& title);

    IAccPropServices& services_;
    HWND dialog_;
    std::span<const ControlTemplate> controls_;
    std::vector<std::pair<ControlAnnotation, HWND>> annotated_;
    std::vector<TextServer*> servers_;
};

// For tests: the annotation service to use instead of the system's (null:
// the system's again).
void SetAccPropServicesForTests(IAccPropServices* services);

} // namespace pelmor
