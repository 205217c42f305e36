// What a screen reader hears in each window of the program on Qt: through
// Qt's accessibility interface, every control the Tab key reaches has a
// name or a label, each combo box is labelled (Qt names a combo box by its
// current text), and the names are those a person would say. The About
// box's address is reached with Tab and opened with Enter or Space.
#include "ui/CAboutDlg.h"
#include "ui/CPelmorDlg.h"

#include "framework/qt/QtDialogBackend.h"
#include "framework/qt/QtText.h"
#include "res/Dialogs.h"
#include "res/MakerInfo.h"
#include "res/ResourceIds.h"

#include "Driver.h"
#include "RecordingServices.h"
#include "TestFiles.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace pelmor {
namespace {

using namespace res;
using test::Driver;

QDialog* WindowOf(const CDialog& dialog)
{
    return static_cast<QtDialogBackend&>(dialog.Backend()).Window();
}

// The texts of the labels of `widget`: the objects that are its label
// (QAccessible::Label, which AT-SPI hands on as "labelled by").
std::vector<QString> LabelsOf(QWidget* widget)
{
    std::vector<QString> labels;
    QAccessibleInterface* self = QAccessible::queryAccessibleInterface(widget);
    for (const auto& [label, relation] : self->relations(QAccessible::Label))
        labels.push_back(label->text(QAccessible::Name));
    return labels;
}

// The name a screen reader says: its name, else its label's text. A combo
// box's name on Qt is its current text, so only its label names it.
QString HeardName(QWidget* widget)
{
    const std::vector<QString> labels = LabelsOf(widget);
    if (qobject_cast<QComboBox*>(widget))
        return labels.empty() ? QString() : labels.front();
    const QString name = QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
    return name.isEmpty() && !labels.empty() ? labels.front() : name;
}

// The controls of `window` that the Tab key reaches.
std::vector<QWidget*> TabStops(QDialog* window)
{
    std::vector<QWidget*> stops;
    for (QWidget* child : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if ((child->focusPolicy() & Qt::TabFocus) && child->isVisibleTo(window) && child->isEnabled())
            stops.push_back(child);
    return stops;
}

// The names of each window's fields, lists, renamed buttons and clock, the
// window given by its title; the other tab stops are named by their own
// texts.
struct NameCase {
    const char* window;
    int control;
    const char* name;
};

const NameCase kNames[] = {
    {"ペルモア", IDC_DEST, "宛先"},
    {"ペルモア", IDC_CALLER, "相手先"},
    {"ペルモア", IDC_CALL_AGAIN_WHEN, "「また電話します」のいつ頃"},
    {"ペルモア", IDC_CALL_BACK_TEL, "「電話をください」のTEL."},
    {"ペルモア", IDC_VISIT_AGAIN_WHEN, "「また訪問します」のいつ頃"},
    {"ペルモア", IDC_COME_PLACE, "「来てください」の場所"},
    {"ペルモア", IDC_MATTER, "用件"},
    {"ペルモア", IDC_BLACK_LIST_BUTTON, "ブラックリスト"},
    {"ペルモア", IDC_SEND, "伝言"},
    {"ペルモア", IDC_CLOCK, "日時"},
    {"相手先リスト", IDC_NAME_LIST, "相手先リスト"},
    {"ブラックリスト", IDC_NAME_LIST, "ブラックリスト"},
    {"宛先リスト", IDC_DEST_LIST, "宛先リスト"},
    {"名称入力", IDC_NAME_INPUT, "名称"},
    {"宛先入力", IDC_DEST_NAME, "宛先名"},
    {"宛先入力", IDC_DEST_ADDRESS, "E-mail"},
    {"送信控え", IDC_SENT_SEARCH, "検索"},
    {"送信控え", IDC_SENT_LIST, "送信控え"},
    {"送信控え", IDC_SENT_TEXT, "本文"},
};

QWidget* ControlOf(QDialog* window, int id)
{
    return window->findChild<QWidget*>(QString::number(id), Qt::FindDirectChildrenOnly);
}

// Checks one open window, and notes its title among `seen`.
void CheckWindow(const CDialog& dialog, std::set<QString>& seen)
{
    QDialog* window = WindowOf(dialog);
    const QString title = window->windowTitle();
    SCOPED_TRACE(title.toStdString());
    seen.insert(title);
    std::set<QWidget*> inTable;
    for (const NameCase& c : kNames)
        if (title == QString::fromUtf8(c.window)) {
            SCOPED_TRACE(c.control);
            QWidget* control = ControlOf(window, c.control);
            ASSERT_TRUE(control);
            EXPECT_EQ(HeardName(control), QString::fromUtf8(c.name));
            inTable.insert(control);
        }
    for (QWidget* stop : TabStops(window)) {
        SCOPED_TRACE(stop->objectName().toStdString());
        EXPECT_FALSE(HeardName(stop).isEmpty());
        if (auto* combo = qobject_cast<QComboBox*>(stop)) {
            EXPECT_EQ(LabelsOf(stop).size(), 1u) << "a combo box is named by its label";
            // An editable box's edit field has the focus with it.
            if (combo->lineEdit()) {
                EXPECT_EQ(QAccessible::queryAccessibleInterface(combo->lineEdit())->text(QAccessible::Name),
                          HeardName(combo));
            }
        }
        if (auto* button = qobject_cast<QAbstractButton*>(stop); button && !inTable.count(stop)) {
            EXPECT_EQ(HeardName(stop), button->text());
        }
    }
}

class QtAccessibleNames : public testing::Test {
protected:
    void TearDown() override { CDialog::SetModalHook(nullptr); }

    test::TempDir dir;
    test::RecordingDesktop desktop;
};

// Each window as the program opens it: the main window, from it the list
// editors (and from them their input windows), the record of sent memos
// and the About box.
TEST_F(QtAccessibleNames, EveryTabStopOfEveryWindowIsNamedAsAPersonWouldSayIt)
{
    // A destination and a caller, so that each combo box has a current
    // text that is not its name.
    test::WriteBytes(dir.Path() / "PelmorDist.lst", "Suzuki\tsuzuki@example.jp\r\n");
    test::WriteBytes(dir.Path() / "PelmorWhite.lst", "Tanaka\r\n");
    CPelmorDlg main(MainWindowServices{dir.Path(), dir.Path() / "Pelmor.ini", desktop, desktop});
    main.Create();
    main.ComboSetCurSel(IDC_DEST, 0);
    main.SetText(IDC_CALLER, "Tanaka");
    std::set<QString> seen;
    CheckWindow(main, seen);

    CDialog::SetModalHook([&](CDialog& dialog) {
        CheckWindow(dialog, seen);
        if (dialog.TemplateId() == IDD_LIST_CUSTOM || dialog.TemplateId() == IDD_DIST) {
            Driver(dialog)->UserClick(IDC_ADD);
            Driver(dialog)->UserClick(kIdCancel);
        } else {
            Driver(dialog)->UserKey(Key::Escape);
        }
    });
    for (const int button : {IDC_CALLER_LIST_BUTTON, IDC_BLACK_LIST_BUTTON, IDC_DEST_LIST_BUTTON})
        Driver(main)->UserClick(button);
    main.OnSysCommand(IDM_SENT);
    main.OnSysCommand(IDM_ABOUTBOX);
    CDialog::SetModalHook(nullptr);

    std::set<QString> all;
    for (const char* title : {"ペルモア", "相手先リスト", "ブラックリスト", "宛先リスト", "名称入力", "宛先入力",
                              "送信控え", "バージョン情報"})
        all.insert(QString::fromUtf8(title));
    EXPECT_EQ(seen, all);
    main.Destroy();
}

// The clock is named 日時; its time is its description, which follows
// the text.
TEST_F(QtAccessibleNames, TheClockIsNamedOnceAndCarriesItsTimeAsItsDescription)
{
    CPelmorDlg main(MainWindowServices{dir.Path(), dir.Path() / "Pelmor.ini", desktop, desktop});
    main.Create();
    QAccessibleInterface* clock = QAccessible::queryAccessibleInterface(ControlOf(WindowOf(main), IDC_CLOCK));
    EXPECT_EQ(clock->text(QAccessible::Name), QString::fromUtf8("日時"));
    EXPECT_FALSE(main.GetText(IDC_CLOCK).empty());
    EXPECT_EQ(clock->text(QAccessible::Description), ToQString(main.GetText(IDC_CLOCK)));
    main.SetText(IDC_CLOCK, " 2024/05/01 09:30:15");
    EXPECT_EQ(clock->text(QAccessible::Description), QStringLiteral(" 2024/05/01 09:30:15"));
    EXPECT_EQ(clock->text(QAccessible::Name), QString::fromUtf8("日時"));
    main.Destroy();
}

// A list editor's list takes the title that it is opened with.
TEST_F(QtAccessibleNames, ANameEditorsListIsNamedByItsTitle)
{
    const std::string titles[] = {"Callers", "Black list"};
    for (const std::string& title : titles) {
        CDialog editor(DialogTemplateOf(IDD_LIST_CUSTOM), nullptr);
        editor.Create();
        editor.SetWindowTitle(title);
        QWidget* list = ControlOf(WindowOf(editor), IDC_NAME_LIST);
        EXPECT_EQ(QAccessible::queryAccessibleInterface(list)->text(QAccessible::Name),
                  QString::fromStdString(title));
        editor.Destroy();
    }
}

void PressKey(QDialog* window, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget* target = QApplication::focusWidget();
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QCoreApplication::sendEvent(target && target->window() == window ? target : window, &press);
}

// Tab takes the focus from OK to the address and back; there Enter,
// keypad Enter and Space open the page as a click does, and the box stays
// open. A click leaves the focus on OK.
TEST_F(QtAccessibleNames, TheAboutBoxesAddressIsReachedWithTabAndOpenedWithEnterOrSpace)
{
    CAboutDlg about(nullptr, desktop);
    about.Create();
    QDialog* window = WindowOf(about);
    Driver(about)->UserClick(IDC_LINK);
    EXPECT_EQ(about.FocusedControl(), kIdOk);

    PressKey(window, Qt::Key_Tab);
    EXPECT_EQ(about.FocusedControl(), IDC_LINK);
    PressKey(window, Qt::Key_Return);
    PressKey(window, Qt::Key_Enter, Qt::KeypadModifier);
    PressKey(window, Qt::Key_Space);
    EXPECT_EQ(desktop.OpenedUrls(), std::vector<std::string>(4, std::string(kMakerPageUrl)));
    EXPECT_FALSE(about.HasEnded());

    PressKey(window, Qt::Key_Tab);
    EXPECT_EQ(about.FocusedControl(), kIdOk);
    PressKey(window, Qt::Key_Return);
    EXPECT_TRUE(about.HasEnded()) << "Enter on OK still closes the box";
    EXPECT_EQ(desktop.OpenedUrls().size(), 4u);
    about.Destroy();
}

} // namespace
} // namespace pelmor
