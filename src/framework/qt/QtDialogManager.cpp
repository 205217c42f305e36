// The Qt back end's dialog manager: what the Windows dialog manager and
// the Windows controls do for a dialog and Qt does not, or does otherwise.
// One application-wide event filter per open dialog takes the events of
// its own window:
// - Enter (Return, keypad Enter) and Escape go to the dialog before the
//   focused control and before QDialog's own default-button and Escape
//   handling; a key the dialog does not consume goes on to the control.
// - Alt+Space and a right click on the window's background open the window
//   menu (the desktop may keep Alt+Space for itself).
// - A combo box reports the loss of the focus (CBN_KILLFOCUS) when it and
//   its edit field lose it to something else; opening its own list, or a
//   move between the box and its edit field, is no loss.
// - A double click in a list view's rows reports a double click (NM_DBLCLK);
//   below the rows it first clears the selection, as the Windows list view
//   does.
// - A link label reports a click when the mouse button is released over it
//   (a notifying static control), and when Enter or Space is pressed while
//   it has the focus (the Tab key gives it the focus).
// The tab order is the template's order, as Windows has it: the controls
// are created in that order and only tab stops take the Tab key
// (QtDialogControls.cpp).
#include "framework/qt/QtDialogBackend.h"

#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTableWidget>

namespace pelmor {

bool QtDialogBackend::eventFilter(QObject* watched, QEvent* event)
{
    // The filter is the application's: it sees every event of every window
    // and takes those of this one.
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != window_)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (IsLink(widget) && widget->hasFocus() && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier &&
            (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Space)) {
            Report(IdOf(widget), ControlEvent::Clicked);
            return true;
        }
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            return events_.KeyPressed(Key::Enter);
        if (key->key() == Qt::Key_Escape)
            return events_.KeyPressed(Key::Escape);
        if (key->key() == Qt::Key_Space && (key->modifiers() & Qt::AltModifier)) {
            ShowSystemMenu(window_->mapToGlobal(QPoint(0, 0)));
            return true;
        }
        // As in a Windows list view without a selected row, the first arrow
        // key selects the first row (Qt would move on from the row it made
        // current when the list took the focus).
        if (key->key() == Qt::Key_Down || key->key() == Qt::Key_Up) {
            auto* table = qobject_cast<QTableWidget*>(widget);
            if (table && table->rowCount() > 0 && table->selectedItems().isEmpty()) {
                ListSelectRow(IdOf(table), 0);
                return true;
            }
        }
        break;
    }
    case QEvent::ContextMenu:
        if (watched == window_) {
            ShowSystemMenu(static_cast<QContextMenuEvent*>(event)->globalPos());
            return true;
        }
        break;
    case QEvent::FocusOut: {
        if (static_cast<QFocusEvent*>(event)->reason() == Qt::PopupFocusReason)
            break;
        const int id = IdOf(widget);
        if (id == kNoControlId || !qobject_cast<QComboBox*>(Widget(id)))
            break;
        const QWidget* next = QApplication::focusWidget();
        if (next && IdOf(next) == id)
            break;
        if (watched == Widget(id))
            Report(id, ControlEvent::KillFocus);
        break;
    }
    case QEvent::MouseButtonDblClick:
        for (const auto& [id, control] : controls_)
            if (auto* table = qobject_cast<QTableWidget*>(control); table && watched == table->viewport()) {
                const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
                if (!table->indexAt(at).isValid())
                    table->clearSelection();
                Report(id, ControlEvent::DoubleClicked);
                return true;
            }
        break;
    case QEvent::MouseButtonRelease:
        if (IsLink(widget)) {
            Report(IdOf(widget), ControlEvent::Clicked);
            return true;
        }
        break;
    default:
        break;
    }
    return false;
}

} // namespace pelmor
