#pragma once
// What the reason rules need of the window that shows the memo form: check
// marks of the check boxes and radio buttons, and the enabled state of the
// detail edits. The main window implements it.

namespace pelmor {

class MemoControls {
public:
    virtual ~MemoControls() = default;
    virtual void SetCheck(int controlId, bool checked) = 0;
    virtual void EnableControl(int controlId, bool enabled) = 0;
};

} // namespace pelmor
