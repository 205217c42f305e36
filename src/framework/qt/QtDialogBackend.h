#pragma once
// The dialog back end on Qt 6 Widgets: one object per open dialog. Its
// members are defined along the seams a Windows back end has too:
//   QtDialogWindow.cpp    the window: building it, placement, the window
//                         menu, modality, timers, the warning box
//   QtDialogControls.cpp  the controls: made from the template, their
//                         texts, states, items, rows and times
//   QtDialogManager.cpp   what the Windows dialog manager does for a
//                         dialog (keys, focus loss, double clicks, links)
// and, apart, in a library only the tests link:
//   QtTestDriver.cpp      what a person does (DialogTestDriver.h)

#include "framework/DialogBackend.h"
#include "framework/DialogUnits.h"

#include <QDialog>
#include <QObject>
#include <QRect>

#include <map>
#include <set>
#include <span>
#include <vector>

class QFont;
class QIcon;
class QLabel;
class QMenu;
class QMessageBox;
class QPoint;
class QTimer;
class QWidget;

namespace pelmor {

// The program's icon in the sizes a window or the About box shows.
const QIcon& ProgramIcon();

class QtDialogBackend final : public QObject, public DialogBackend {
public:
    QtDialogBackend(const DialogTemplate& dialog, DialogEvents& events, QtDialogBackend* owner);
    ~QtDialogBackend() override;

    // The window (QtDialogWindow.cpp).
    void SetTitle(std::string_view title) override;
    std::string Title() const override;
    Rect WindowRect() const override;
    Rect NormalRect() const override;
    Rect ClientRect() const override;
    void Move(std::int32_t x, std::int32_t y) override;
    void AppendSystemMenuSeparator() override;
    void AppendSystemMenuItem(unsigned command, std::string_view text) override;
    void DefaultSystemCommand(unsigned command) override;
    void Show() override;
    int RunModal() override;
    void EndModal(int result) override;
    void SetTimer(int timerId, int milliseconds) override;
    void KillTimer(int timerId) override;
    void ShowWarning(std::string_view text) override;

    // The controls (QtDialogControls.cpp).
    std::string Text(int id) const override;
    void SetText(int id, std::string_view text) override;
    bool Checked(int id) const override;
    void SetChecked(int id, bool checked) override;
    bool Enabled(int id) const override;
    void Enable(int id, bool enabled) override;
    bool Visible(int id) const override;
    void SetFocus(int id) override;
    int FocusedControl() const override;
    void ComboSetItems(int id, const std::vector<std::string>& items) override;
    void ComboInsert(int id, int index, std::string_view text) override;
    void ComboSetCurrent(int id, int index) override;
    int ComboCurrent(int id) const override;
    void ListAddColumn(int id, std::string_view header, int widthPixels, ColumnAlign align) override;
    void ListClear(int id) override;
    void ListInsertRow(int id, int row, std::string_view text) override;
    void ListSetCell(int id, int row, int column, std::string_view text) override;
    int ListRowCount(int id) const override;
    std::string ListCell(int id, int row, int column) const override;
    int ListSelectedRow(int id) const override;
    void ListSelectRow(int id, int row) override;
    std::int64_t Time(int id) const override;
    void SetTime(int id, std::int64_t seconds) override;
    void MakeLink(int id) override;

    QDialog* Window() const { return window_; }

protected:
    // The dialog manager (QtDialogManager.cpp).
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Acts as a person on the widgets, for tests (QtTestDriver.cpp).
    friend class QtTestDriver;

    void Report(int id, ControlEvent event) { events_.ControlEventHappened(id, event); }

    // The window.
    void ShowSystemMenu(const QPoint& at);
    void KeepFrameOnScreen();

    // The controls.
    void CreateControls(const DialogTemplate& dialog, const QFont& font);
    QWidget* CreateControl(const ControlTemplate& control, const QFont& font);
    void NameControls();
    QWidget* Widget(int id) const;
    template <typename T>
    T* As(int id) const { return qobject_cast<T*>(Widget(id)); }
    int IdOf(const QWidget* widget) const;      // the control that `widget` is or is part of
    static bool IsLink(const QWidget* widget);
    void FitOneLineLabel(QLabel* label) const;
    void ReportSelectionMovedLater(int id);

    DialogEvents& events_;
    QDialog* window_;
    QMenu* menu_;
    BaseUnits base_{};
    std::map<int, QWidget*> controls_;
    // The template's controls and their widgets, index for index, for the
    // names that screen readers hear.
    std::span<const ControlTemplate> templateControls_;
    std::vector<QWidget*> widgets_;
    std::map<int, QTimer*> timers_;
    std::set<int> selectionPending_;    // lists whose selection report is queued
    QMessageBox* warning_ = nullptr;    // the warning box while it is open
    // Moved before the window manager had framed it: the place was worked
    // out with the client's size, so the frame may stick out of the screen.
    bool placedUnframed_ = false;
};

} // namespace pelmor
