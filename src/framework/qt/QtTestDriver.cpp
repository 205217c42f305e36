// The Qt back end's test driver: what a person does, acted out on the
// widgets so that the same signals and events arrive as from the desktop.
#include "framework/qt/QtDialogBackend.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>

namespace pelmor {

// What a person does happens in the active window: before acting for a
// test, wait for the desktop to make this window the active one.
void QtDialogBackend::EnsureActive()
{
    if (window_->isActiveWindow())
        return;
    window_->activateWindow();
    for (int i = 0; i < 20 && !window_->isActiveWindow(); ++i)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 5);
}

void QtDialogBackend::UserClick(int id)
{
    EnsureActive();
    QWidget* widget = Widget(id);
    if (!widget || !widget->isEnabled())
        return;
    if (widget->focusPolicy() & Qt::ClickFocus)
        widget->setFocus(Qt::MouseFocusReason);
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        button->click();
    else if (IsLink(widget))
        Report(id, ControlEvent::Clicked);
}

void QtDialogBackend::UserDoubleClickRow(int id, int row)
{
    EnsureActive();
    ListSelectRow(id, row);
    if (QWidget* widget = Widget(id))
        widget->setFocus(Qt::MouseFocusReason);
    Report(id, ControlEvent::DoubleClicked);
}

void QtDialogBackend::UserFocus(int id)
{
    EnsureActive();
    if (QWidget* widget = Widget(id))
        widget->setFocus(Qt::TabFocusReason);
}

void QtDialogBackend::UserKey(Key key)
{
    EnsureActive();
    QWidget* target = QApplication::focusWidget();
    if (!target || target->window() != window_)
        target = window_;
    const int code = key == Key::Enter ? Qt::Key_Return : Qt::Key_Escape;
    QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &press);
}

// The caption's close button: Qt's close, which asks the window first.
void QtDialogBackend::UserClose()
{
    EnsureActive();
    window_->close();
}

bool QtDialogBackend::IsShown() const
{
    return window_->isVisible();
}

} // namespace pelmor
