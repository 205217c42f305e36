// The Qt back end's test driver: what a person does, acted out on the
// widgets so that the same signals and events arrive as from the desktop.
#include "framework/DialogTestDriver.h"
#include "framework/GuiApplication.h"
#include "framework/qt/QtDialogBackend.h"
#include "framework/qt/QtText.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableWidget>
#include <QTimer>

namespace pelmor {

// Actions work on the back end's own widgets and, where a widget has no signal to set off, report
// the event to the back end directly. The queries only read the widgets. The driver keeps a
// reference to the back end, which must outlive it.
class QtTestDriver final : public DialogTestDriver {
public:
    explicit QtTestDriver(QtDialogBackend& backend) : b_(backend) {}

    void UserClick(int id) override
    {
        EnsureActive();
        QWidget* widget = b_.Widget(id);
        if (!widget || !widget->isEnabled())
            return;
        // The focus moves before the click, as with a real mouse, so the field left has handled
        // its loss of focus by the time the click's handler runs.
        if (widget->focusPolicy() & Qt::ClickFocus)
            widget->setFocus(Qt::MouseFocusReason);
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            button->click();
        else if (QtDialogBackend::IsLink(widget))
            b_.Report(id, ControlEvent::Clicked);
    }

    void UserDoubleClickRow(int id, int row) override
    {
        EnsureActive();
        b_.ListSelectRow(id, row);
        if (QWidget* widget = b_.Widget(id))
            widget->setFocus(Qt::MouseFocusReason);
        // Reported last, so that the handler finds the row already selected and the focus on the
        // list.
        b_.Report(id, ControlEvent::DoubleClicked);
    }

    void UserFocus(int id) override
    {
        EnsureActive();
        if (QWidget* widget = b_.Widget(id))
            widget->setFocus(Qt::TabFocusReason);
    }

    void UserKey(Key key) override
    {
        EnsureActive();
        QWidget* target = QApplication::focusWidget();
        // With no focus widget, or one in another window, the key goes to the dialog itself.
        if (!target || target->window() != b_.window_)
            target = b_.window_;
        const int code = key == Key::Enter ? Qt::Key_Return : Qt::Key_Escape;
        QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier);
        // Sent, not posted: the event lives on the stack, and its handlers have run when this
        // returns.
        QCoreApplication::sendEvent(target, &press);
    }

    // The caption's close button: Qt's close, which asks the window first.
    void UserClose() override
    {
        EnsureActive();
        b_.window_->close();
    }

    void UserType(int id, std::string_view text) override
    {
        EnsureActive();
        auto* edit = b_.As<QLineEdit>(id);
        if (!edit || !edit->isEnabled())
            return;
        edit->setFocus(Qt::MouseFocusReason);
        // With everything selected, the insert replaces the old text, and an empty `text` clears
        // the field.
        edit->selectAll();
        edit->insert(ToQString(text));
        ProcessPendingEvents();
    }

    void UserSelectRow(int id, int row) override
    {
        EnsureActive();
        auto* table = b_.As<QTableWidget>(id);
        if (!table || !table->isEnabled())
            return;
        table->setFocus(Qt::MouseFocusReason);
        b_.ListSelectRow(id, row);
        // Lets what the selection has queued run before the test looks at the result.
        ProcessPendingEvents();
    }

    bool IsShown() const override { return b_.window_->isVisible(); }

    std::vector<std::string> ComboItemsShown(int id) const override
    {
        std::vector<std::string> items;
        // An id that is not a combo box gives an empty list.
        if (auto* combo = b_.As<QComboBox>(id))
            for (int i = 0; i < combo->count(); ++i)
                items.push_back(FromQString(combo->itemText(i)));
        return items;
    }

    int ListColumnCount(int id) const override
    {
        auto* table = b_.As<QTableWidget>(id);
        return table ? table->columnCount() : 0;
    }

    ListColumn ListColumnAt(int id, int column) const override
    {
        auto* table = b_.As<QTableWidget>(id);
        const QTableWidgetItem* header = table ? table->horizontalHeaderItem(column) : nullptr;
        if (!header)
            return {};
        // Alignment other than centred is reported as left.
        return {FromQString(header->text()), table->columnWidth(column),
                (header->textAlignment() & Qt::AlignHCenter) ? ColumnAlign::Center : ColumnAlign::Left};
    }

    int TimerPeriod(int timerId) const override
    {
        const QTimer* timer = RunningTimer(timerId);
        // 0 stands for a timer that is stopped or unknown.
        return timer ? timer->interval() : 0;
    }

    // What the timer's timeout signal does, with the timer left running.
    void FireTimer(int timerId) override
    {
        if (RunningTimer(timerId))
            b_.events_.TimerFired(timerId);
    }

private:
    // What a person does happens in the active window: before acting for a
    // test, wait for the desktop to make this window the active one.
    void EnsureActive()
    {
        QDialog* window = b_.window_;
        if (window->isActiveWindow())
            return;
        window->activateWindow();
        // Gives up after 20 rounds of 5 ms at most, about 100 ms in all, and the action then goes
        // ahead even if the window is not active. Real key and mouse input stays queued meanwhile,
        // so it cannot mix with the acted one.
        for (int i = 0; i < 20 && !window->isActiveWindow(); ++i)
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 5);
    }

    const QTimer* RunningTimer(int timerId) const
    {
        const auto it = b_.timers_.find(timerId);
        // A stopped timer may still be in the map; it counts as absent, so FireTimer does nothing
        // for it.
        return it != b_.timers_.end() && it->second->isActive() ? it->second : nullptr;
    }

    QtDialogBackend& b_;
};

std::unique_ptr<DialogTestDriver> CreateTestDriver(DialogBackend& backend)
{
    // The cast is unchecked: `backend` must be a QtDialogBackend.
    return std::make_unique<QtTestDriver>(static_cast<QtDialogBackend&>(backend));
}

} // namespace pelmor
