// The Qt back end's list view in the tab order: Tab and Shift+Tab leave the
// list for the neighbouring controls, as in a Windows list view, and the
// arrow keys move between its rows. (A UTF-8 test: it sends Qt key events.)
#include "framework/CDialog.h"

#include "Driver.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include <gtest/gtest.h>

namespace pelmor {
namespace {

constexpr int IDC_LIST = 1001;
constexpr int IDC_ADD = 1002;

using test::Driver;
using K = ControlKind;
using namespace style;
constexpr ControlTemplate kControls[] = {
    {kIdOk, K::PushButton, "OK", 10, 10, 50, 14, DefaultButton | TabStop},
    {IDC_LIST, K::ListView, "", 10, 30, 150, 80, Border | TabStop | SingleSelection | NoSortHeader},
    {IDC_ADD, K::PushButton, "Add", 10, 120, 50, 14, TabStop},
};
constexpr DialogTemplate kTemplate{901, "Tab", 170, 140, "MS Shell Dlg", 9, 0, kControls};

void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(focus, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QApplication::sendEvent(focus, &release);
}

TEST(QtListView, TabLeavesTheListAndTheArrowsMoveBetweenRows)
{
    CDialog dialog(kTemplate, nullptr);
    dialog.Create();
    dialog.ListInsertColumn(IDC_LIST, "Name", 100, ColumnAlign::Left);
    for (int row = 0; row < 3; ++row)
        dialog.ListInsertItem(IDC_LIST, row, row == 0 ? "a" : row == 1 ? "b" : "c");
    dialog.ListSelectItem(IDC_LIST, 0);

    Driver(dialog)->UserFocus(IDC_LIST);
    Press(Qt::Key_Down);
    EXPECT_EQ(dialog.ListSelectedItem(IDC_LIST), 1);
    EXPECT_EQ(dialog.FocusedControl(), IDC_LIST);

    Press(Qt::Key_Tab);
    EXPECT_EQ(dialog.FocusedControl(), IDC_ADD) << "Tab leaves the list";

    Driver(dialog)->UserFocus(IDC_LIST);
    Press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(dialog.FocusedControl(), kIdOk) << "Shift+Tab leaves it the other way";
    EXPECT_EQ(dialog.ListSelectedItem(IDC_LIST), 1) << "the rows stay as they were";
    dialog.Destroy();
}

// Tab into a list without a selected row, then an arrow key: the first
// row is selected, as in a Windows list view.
TEST(QtListView, TheFirstArrowInAListWithoutASelectionSelectsTheFirstRow)
{
    for (const int key : {Qt::Key_Down, Qt::Key_Up}) {
        CDialog dialog(kTemplate, nullptr);
        dialog.Create();
        dialog.ListInsertColumn(IDC_LIST, "Name", 100, ColumnAlign::Left);
        for (int row = 0; row < 3; ++row)
            dialog.ListInsertItem(IDC_LIST, row, "x");
        Driver(dialog)->UserFocus(IDC_LIST);
        Press(key);
        EXPECT_EQ(dialog.ListSelectedItem(IDC_LIST), 0) << key;
        Press(Qt::Key_Down);
        EXPECT_EQ(dialog.ListSelectedItem(IDC_LIST), 1) << "then the arrows move on";
        dialog.Destroy();
    }
}

} // namespace
} // namespace pelmor
