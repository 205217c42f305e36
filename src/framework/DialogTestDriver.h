#pragma once
// What a person does to an open dialog, and what a test reads that the
// program never needs: each back end acts it out on its own widgets, in a
// library that only the tests link (the program's back end carries none
// of it).

#include "framework/DialogBackend.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace pelmor {

class DialogTestDriver {
public:
    virtual ~DialogTestDriver() = default;

    // Each first waits for the window to be the active one. A click (the
    // control takes the focus first where a click gives it, then acts; a
    // disabled control does nothing), a double click on a list row (-1:
    // below the rows), the focus moved as by the Tab key, a key pressed in
    // the focused control, the caption's close button. Reports that come
    // through the event loop have arrived when each returns.
    virtual void UserClick(int id) = 0;
    virtual void UserDoubleClickRow(int id, int row) = 0;
    virtual void UserFocus(int id) = 0;
    virtual void UserKey(Key key) = 0;
    virtual void UserClose() = 0;
    // Typing into a one-line edit: the focus to it, its text replaced by
    // `text`, as a person selects all and types.
    virtual void UserType(int id, std::string_view text) = 0;
    // A click on a list row (-1: below the rows, which selects none).
    virtual void UserSelectRow(int id, int row) = 0;

    // Whether the window is shown (and not hidden again since).
    virtual bool IsShown() const = 0;
    // A combo box's items as its widget holds them, from the top.
    virtual std::vector<std::string> ComboItemsShown(int id) const = 0;
    // A report list view's columns.
    virtual int ListColumnCount(int id) const = 0;
    virtual ListColumn ListColumnAt(int id, int column) const = 0;

    // A running timer's period in milliseconds; 0 when it is not running.
    virtual int TimerPeriod(int timerId) const = 0;
    // One tick of a running timer, delivered as the event loop delivers
    // it, without waiting for it; a timer that is not running does nothing.
    virtual void FireTimer(int timerId) = 0;
};

// The test driver of the window that `backend` is.
std::unique_ptr<DialogTestDriver> CreateTestDriver(DialogBackend& backend);

} // namespace pelmor
