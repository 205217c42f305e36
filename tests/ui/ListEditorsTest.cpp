/*
 * Exercises the two list editors, one for plain names and one for name and address pairs, by
 * acting on their controls the way a user would and comparing the list rows, the table behind them
 * and the recorded warnings. A test fills the editor's table, calls Create, queues steps for the
 * input dialogs it expects, and only then clicks or double-clicks. The click opens an input
 * dialog, whose modal hook lands in the fixture, takes the oldest queued step and lets it type and
 * press a button. Control then returns to the editor, so the expectations written after the click
 * see the finished change. The recorder and the hook are static on CDialog, so the fixture
 * installs them before a test and removes them after it.
 */
#include "Driver.h"
#include "DestRows.h"
#include "ui/CDistDlg.h"
#include "ui/CListCustom.h"

#include "res/ResourceIds.h"
#include "res/StringTable.h"

#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace pelmor {
namespace {

using namespace res;
using test::Driver;
using test::MakeDestTable;
using test::MakeNameTable;

// The input dialogs' timer that moves the focus into their edit.
constexpr int kInputFocusTimer = 1;

// Copies the resource text into a string of its own, so it can be compared directly with the
// recorded messages.
std::string Message(int id)
{
    return std::string(LoadText(id));
}

// "x000", "x001", ...: names that are in order already.
std::string Numbered(char prefix, int i)
{
    // Adding 1000 and cutting the first digit pads with zeros: 7 gives "1007", then "007". That
    // holds for 0 to 999; 1000 would give "2000" and repeat "000". The fixed width is what makes
    // text order agree with number order.
    return prefix + std::to_string(1000 + i).substr(1);
}

// The names are all different, so the name editor's check for a name it already holds has nothing
// to object to in a full table.
NameTable FullNames()
{
    std::vector<std::string> names;
    for (int i = 0; i < kListCapacity; ++i)
        names.push_back(Numbered('n', i));
    return MakeNameTable(names);
}

DestTable FullDests()
{
    // The type keeps its test:: prefix because a function further down in this namespace is also
    // called DestRows.
    test::DestRows rows;
    for (int i = 0; i < kListCapacity; ++i)
        rows.emplace_back(Numbered('d', i), Numbered('a', i) + "@example.jp");
    return MakeDestTable(rows);
}

// One column of a list view, top to bottom.
std::vector<std::string> Column(const CDialog& dialog, int listId, int column = 0)
{
    std::vector<std::string> texts;
    // Rows are counted in the control, not in the table, so a row shown beyond the table's Count,
    // or one missing, makes the comparison fail.
    for (int row = 0; row < dialog.ListItemCount(listId); ++row)
        texts.push_back(dialog.ListItemText(listId, row, column));
    return texts;
}

// Each row as "name|address".
std::vector<std::string> DestRows(const CDialog& dialog)
{
    std::vector<std::string> rows = Column(dialog, IDC_DEST_LIST, 0);
    // Both calls walk the same row count, so each name has an address at the same index.
    const std::vector<std::string> addresses = Column(dialog, IDC_DEST_LIST, 1);
    for (std::size_t i = 0; i < rows.size(); ++i)
        rows[i] += "|" + addresses[i];
    return rows;
}

// Both editors, for what they do alike.
struct BothEditors {
    // A base pointer plus the id of the list control is enough to run the same actions on either
    // editor.
    struct Editor {
        CDialog* dialog;
        int listId;
    };
    CListCustom names{nullptr};
    CDistDlg dests{nullptr};
    // The pointers refer to members of this object, so the result may be used only while the
    // BothEditors it came from is alive.
    std::array<Editor, 2> All() { return {{{&names, IDC_NAME_LIST}, {&dests, IDC_DEST_LIST}}}; }
};

// Warning boxes are recorded; every input dialog that opens is recorded with
// what it shows and then driven by the next queued step, as the user would.
class ListEditorsTest : public testing::Test {
protected:
    using Step = std::function<void(CDialog&)>;

    void SetUp() override
    {
        // The recorder receives a view, and emplace_back turns it into a string that stays valid
        // after the call.
        CDialog::SetMessageRecorder([this](std::string_view text) { messages.emplace_back(text); });
        CDialog::SetModalHook([this](CDialog& input) { RunInput(input); });
    }
    // A step that never ran would skip the expectations inside it.
    void TearDown() override
    {
        // A step left over means fewer input dialogs opened than the test planned for.
        EXPECT_TRUE(steps.empty()) << steps.size() << " queued input step(s) never ran";
        // Both callbacks capture this, and the fixture object dies with the test. Left in place,
        // they would point at a destroyed object when another test opens a dialog.
        CDialog::SetModalHook(nullptr);
        CDialog::SetMessageRecorder(nullptr);
    }

    // Steps run first in, first out, one for each input dialog. Queue them before the click that
    // opens the dialog, because the dialog is driven to its end inside that click.
    void Then(Step step) { steps.push_back(std::move(step)); }
    void ThenType(std::string name)
    {
        // Name is captured by value because the step runs after ThenType has returned.
        Then([name](CDialog& input) {
            input.SetText(IDC_NAME_INPUT, name);
            Driver(input)->UserClick(kIdOk);
        });
    }
    void ThenType(std::string name, std::string address)
    {
        // Two arguments fill the destination input and one fills the name input, so the overload
        // has to match the editor under test.
        Then([name, address](CDialog& input) {
            input.SetText(IDC_DEST_NAME, name);
            input.SetText(IDC_DEST_ADDRESS, address);
            Driver(input)->UserClick(kIdOk);
        });
    }
    void ThenCancel()
    {
        Then([](CDialog& input) { Driver(input)->UserClick(kIdCancel); });
    }

    // The record runs on across editors within a test; tests that go through several editors or
    // cases clear it before each expectation that needs a fresh start.
    std::vector<std::string> messages;
    std::vector<std::string> opened;  // what each input dialog showed when it opened
    std::deque<Step> steps;

private:
    void RunInput(CDialog& input)
    {
        // The text is taken before the step runs, so it shows what the editor put there: empty for
        // an add, the row's content for a change. Any template other than IDD_INPUT_LIST is read
        // as the destination input, whose empty form is recorded as "|".
        opened.push_back(input.TemplateId() == IDD_INPUT_LIST
                             ? input.GetText(IDC_NAME_INPUT)
                             : input.GetText(IDC_DEST_NAME) + "|" + input.GetText(IDC_DEST_ADDRESS));
        if (steps.empty()) {
            // ADD_FAILURE does not stop the test, so the dialog is ended as cancelled and the
            // editor carries on with its list unchanged.
            ADD_FAILURE() << "an input dialog opened unexpectedly";
            input.EndDialog(kIdCancel);
            return;
        }
        // The step leaves the queue before it runs, so the queue holds just the steps still to
        // come and TearDown can count them.
        const Step step = std::move(steps.front());
        steps.pop_front();
        // The dialog's focus timer ticks first, as it has for a person who
        // acts a tenth of a second after the dialog opened: on a slow run
        // its tick would otherwise come in the middle of a step and move
        // the focus under it.
        if (Driver(input)->TimerPeriod(kInputFocusTimer) > 0)
            Driver(input)->FireTimer(kInputFocusTimer);
        step(input);
        // A step has to close its dialog itself. One that was refused, for example OK on an empty
        // destination, ends up here unless it goes on to cancel.
        if (!input.HasEnded()) {
            ADD_FAILURE() << "the input dialog was left open";
            input.EndDialog(kIdCancel);
        }
    }
};

// ---- The name list editor ----

TEST_F(ListEditorsTest, NameEditorShowsTheNamesInTableOrder)
{
    CListCustom editor(nullptr);
    // These names are in neither alphabetical nor reverse order, so an editor that sorted them
    // would be noticed.
    editor.Table = MakeNameTable({"Tanaka", "abc", "Suzuki"});
    editor.Create();
    EXPECT_EQ(Column(editor, IDC_NAME_LIST), (std::vector<std::string>{"Tanaka", "abc", "Suzuki"}));
    EXPECT_EQ(editor.ListSelectedItem(IDC_NAME_LIST), -1);
    EXPECT_EQ(editor.FocusedControl(), kIdOk);
    editor.Destroy();
}

TEST_F(ListEditorsTest, NameEditorTitleNamesItsList)
{
    const struct {
        NameList mode;
        const char* title;
    } cases[] = {{NameList::Callers, "相手先リスト"}, {NameList::Black, "ブラックリスト"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        CListCustom editor(nullptr);
        // The mode is set before Create, and the title is read once the window exists.
        editor.ListMode = c.mode;
        editor.Create();
        EXPECT_EQ(editor.GetWindowTitle(), c.title);
        editor.Destroy();
    }
}

TEST_F(ListEditorsTest, EditorsShowTheirColumns)
{
    // Collecting all columns and comparing the whole vector also catches an extra column or a
    // changed order, not just a wrong caption or width.
    const auto columns = [](CDialog& dialog, int list) {
        std::vector<ListColumn> all;
        for (int i = 0; i < Driver(dialog)->ListColumnCount(list); ++i)
            all.push_back(Driver(dialog)->ListColumnAt(list, i));
        return all;
    };
    CListCustom names(nullptr);
    names.Create();
    EXPECT_EQ(columns(names, IDC_NAME_LIST), (std::vector<ListColumn>{{"名称", 240, ColumnAlign::Center}}));
    names.Destroy();

    CDistDlg dests(nullptr);
    dests.Create();
    EXPECT_EQ(columns(dests, IDC_DEST_LIST), (std::vector<ListColumn>{{"宛先", 80, ColumnAlign::Left},
                                                                      {"メールアドレス", 200, ColumnAlign::Left}}));
    dests.Destroy();
}

TEST_F(ListEditorsTest, NameEditorAddsAtTheEndChangesInPlaceAndDeletesClosingTheGap)
{
    CListCustom editor(nullptr);
    editor.Table = MakeNameTable({"Suzuki", "Tanaka"});
    // Count is 2, so slot 2 lies outside the list. The text must not be shown, and the add below
    // has to overwrite it.
    editor.Table.Names[2] = "past the list";
    editor.Create();
    EXPECT_EQ(Column(editor, IDC_NAME_LIST), (std::vector<std::string>{"Suzuki", "Tanaka"}));

    ThenType("Sato");
    Driver(editor)->UserClick(IDC_ADD);
    EXPECT_EQ(Column(editor, IDC_NAME_LIST), (std::vector<std::string>{"Suzuki", "Tanaka", "Sato"}));
    EXPECT_EQ(editor.Table.Count, 3);

    // Each change or delete is preceded by a new selection, since rebuilding the rows clears the
    // old one.
    editor.ListSelectItem(IDC_NAME_LIST, 0);
    ThenType("Kato");
    Driver(editor)->UserClick(IDC_MODIFY);
    EXPECT_EQ(Column(editor, IDC_NAME_LIST), (std::vector<std::string>{"Kato", "Tanaka", "Sato"}));
    EXPECT_EQ(editor.ListSelectedItem(IDC_NAME_LIST), -1) << "the rows are rebuilt";

    editor.ListSelectItem(IDC_NAME_LIST, 1);
    // Cancelling must leave row 1 as it was, although the dialog did open with "Tanaka" in it.
    ThenCancel();
    Driver(editor)->UserClick(IDC_MODIFY);
    EXPECT_EQ(Column(editor, IDC_NAME_LIST), (std::vector<std::string>{"Kato", "Tanaka", "Sato"}));

    editor.ListSelectItem(IDC_NAME_LIST, 1);
    Driver(editor)->UserClick(IDC_DELETE);
    EXPECT_EQ(Column(editor, IDC_NAME_LIST), (std::vector<std::string>{"Kato", "Sato"}));
    EXPECT_EQ(editor.Table.Count, 2);
    // Deleting row 1 of three moves "Sato" from slot 2 to slot 1. The freed slot must be emptied
    // too, or a stale copy would stay behind the end.
    EXPECT_EQ(editor.Table.Names[2], "");

    // This time the last row goes, where there is nothing to move up.
    editor.ListSelectItem(IDC_NAME_LIST, 1);
    Driver(editor)->UserClick(IDC_DELETE);
    EXPECT_EQ(Column(editor, IDC_NAME_LIST), (std::vector<std::string>{"Kato"}));
    EXPECT_EQ(editor.Table.Count, 1);

    // One add and two changes opened a dialog, the cancelled one included; the deletes opened
    // none.
    EXPECT_EQ(opened, (std::vector<std::string>{"", "Suzuki", "Tanaka"}));
    EXPECT_TRUE(messages.empty());
    EXPECT_FALSE(editor.HasEnded());
    editor.Destroy();
}

// A name already in the list is dropped without a warning, and the check does not exempt the row
// being changed, so changing only the letter case of a name has no effect. Case is ignored within
// ASCII and within full-width Latin letters, but the two sets do not match each other, and Greek
// letters are compared exactly.
TEST_F(ListEditorsTest, NameEditorDropsANameItHoldsIgnoringLetterCase)
{
    const struct {
        const char* what;
        std::vector<std::string> list;
        // A row of 0 or more is selected and changed instead.
        int modifyRow;  // -1: 追加
        const char* typed;
        std::vector<std::string> after;
    } cases[] = {
        {"add abc to ABC", {"ABC"}, -1, "abc", {"ABC"}},
        {"add full-width ａｂｃ to ＡＢＣ", {"ＡＢＣ"}, -1, "ａｂｃ", {"ＡＢＣ"}},
        {"change abc to Abc: it matches itself", {"abc", "x"}, 0, "Abc", {"abc", "x"}},
        {"change abc to another name of the list", {"abc", "Tanaka"}, 0, "TANAKA", {"abc", "Tanaka"}},
        {"full-width Ａ is not a", {"abc"}, -1, "Ａbc", {"abc", "Ａbc"}},
        {"Greek letters keep their case", {"α"}, -1, "Α", {"α", "Α"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CListCustom editor(nullptr);
        editor.Table = MakeNameTable(c.list);
        editor.Create();
        ThenType(c.typed);
        if (c.modifyRow < 0) {
            Driver(editor)->UserClick(IDC_ADD);
        } else {
            editor.ListSelectItem(IDC_NAME_LIST, c.modifyRow);
            Driver(editor)->UserClick(IDC_MODIFY);
        }
        EXPECT_EQ(Column(editor, IDC_NAME_LIST), c.after);
        EXPECT_EQ(editor.Table.Count, static_cast<int>(c.after.size()));
        // The refusal is silent: no warning box may appear.
        EXPECT_TRUE(messages.empty());
        editor.Destroy();
    }
}

// An empty name is an ordinary value here: the first is added, and the second is dropped as a
// duplicate of it.
TEST_F(ListEditorsTest, NameEditorTakesAnEmptyNameOnce)
{
    CListCustom editor(nullptr);
    editor.Table = MakeNameTable({"abc"});
    editor.Create();
    ThenType("");
    ThenType("");
    Driver(editor)->UserClick(IDC_ADD);
    Driver(editor)->UserClick(IDC_ADD);
    EXPECT_EQ(Column(editor, IDC_NAME_LIST), (std::vector<std::string>{"abc", ""}));
    EXPECT_EQ(editor.Table.Count, 2);
    // Both dialogs opened, so the second name was turned down after OK and not before the input.
    EXPECT_EQ(opened.size(), 2u);
    EXPECT_TRUE(messages.empty());
    editor.Destroy();
}

TEST_F(ListEditorsTest, NameEditorDoubleClickChangesTheRowOrAddsBelowTheRows)
{
    CListCustom editor(nullptr);
    editor.Table = MakeNameTable({"abc", "def"});
    editor.Create();

    ThenType("xyz");
    // Row 1 is "def", which the input dialog must show; the double-click acts on that row without
    // a separate selection.
    Driver(editor)->UserDoubleClickRow(IDC_NAME_LIST, 1);
    ThenType("ghi");
    // Row -1 stands for a double-click that hits no row, which adds instead of changing.
    Driver(editor)->UserDoubleClickRow(IDC_NAME_LIST, -1);

    EXPECT_EQ(opened, (std::vector<std::string>{"def", ""}));
    EXPECT_EQ(Column(editor, IDC_NAME_LIST), (std::vector<std::string>{"abc", "xyz", "ghi"}));
    EXPECT_EQ(editor.Table.Count, 3);
    editor.Destroy();
}

// ---- Both editors ----

TEST_F(ListEditorsTest, ChangeAndDeleteWithoutASelectedRowAskForOne)
{
    BothEditors both;
    both.names.Table = MakeNameTable({"abc"});
    both.dests.Table = MakeDestTable({{"Sato", "sato@example.jp"}});
    for (const auto& [editor, listId] : both.All()) {
        SCOPED_TRACE(editor->TemplateId());
        // Both editors report to the same recorder, so the first one's two messages have to go
        // before the second is checked.
        messages.clear();
        editor->Create();
        Driver(*editor)->UserClick(IDC_MODIFY);
        Driver(*editor)->UserClick(IDC_DELETE);
        // One message for the change and one for the delete, with the same text.
        EXPECT_EQ(messages, (std::vector<std::string>{Message(IDS_SELECT_NAME), Message(IDS_SELECT_NAME)}));
        EXPECT_EQ(editor->ListItemCount(listId), 1);
        editor->Destroy();
    }
    EXPECT_EQ(both.names.Table.Count, 1);
    EXPECT_EQ(both.dests.Table.Count, 1);
    EXPECT_TRUE(opened.empty());
}

TEST_F(ListEditorsTest, FullEditorsRefuseToAddBeforeAnyInputDialogOpens)
{
    BothEditors both;
    both.names.Table = FullNames();
    both.dests.Table = FullDests();
    for (const auto& [editor, listId] : both.All()) {
        SCOPED_TRACE(editor->TemplateId());
        messages.clear();
        editor->Create();
        Driver(*editor)->UserClick(IDC_ADD);
        // The double-click below the rows is the second way to add and has to meet the same limit
        // as the button.
        Driver(*editor)->UserDoubleClickRow(listId, -1);
        EXPECT_EQ(messages, (std::vector<std::string>{Message(IDS_LIST_FULL), Message(IDS_LIST_FULL)}));
        EXPECT_EQ(editor->ListItemCount(listId), kListCapacity);
        editor->Destroy();
    }
    EXPECT_EQ(both.names.Table.Count, kListCapacity);
    EXPECT_EQ(both.dests.Table.Count, kListCapacity);
    // An empty record proves that the limit is checked before the user is asked to type anything.
    EXPECT_TRUE(opened.empty());
}

// Works at both ends of a full table, where an index one too far or a wrong shift would show: the
// last row is changed first, then row 0 is deleted so that all the others move up by one.
TEST_F(ListEditorsTest, FullEditorsStillChangeAndDelete)
{
    BothEditors both;
    both.names.Table = FullNames();
    both.dests.Table = FullDests();
    // Every slot of each table as text, so that a row left behind past the end shows too.
    const auto nameSlots = [&] {
        return std::vector<std::string>(both.names.Table.Names.begin(), both.names.Table.Names.end());
    };
    const auto destSlots = [&] {
        std::vector<std::string> slots;
        for (const DestEntry& entry : both.dests.Table.Entries)
            slots.push_back(entry.Name + "|" + entry.Address);
        return slots;
    };
    // After the last row is changed and the first deleted: rows 1..498, the
    // changed one, an empty slot.
    std::vector<std::string> names, dests;
    // With 500 slots this gives the 498 untouched rows; the two inserts below bring the expected
    // slots back to 500.
    for (int i = 1; i < kListCapacity - 1; ++i) {
        names.push_back(Numbered('n', i));
        dests.push_back(Numbered('d', i) + "|" + Numbered('a', i) + "@example.jp");
    }
    names.insert(names.end(), {"last", ""});
    // "d999" sorts after "d498" and "last@" after "a498@", so the changed entry stays at the end
    // whether the list is ordered by name or by address.
    dests.insert(dests.end(), {"d999|last@example.jp", "|"});

    const struct {
        CDialog* editor;
        int listId;
        // The editors differ in their tables and in the fields to type, so those parts are passed
        // as functions. They read the tables when called, after the clicks, not when the case is
        // set up.
        std::function<void()> typeChange;
        std::function<std::vector<std::string>()> slots;
        std::function<int()> count;
        std::vector<std::string> expected;
    } cases[] = {
        {&both.names, IDC_NAME_LIST, [&] { ThenType("last"); }, nameSlots, [&] { return both.names.Table.Count; },
         names},
        {&both.dests, IDC_DEST_LIST, [&] { ThenType("d999", "last@example.jp"); }, destSlots,
         [&] { return both.dests.Table.Count; }, dests},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.editor->TemplateId());
        c.editor->Create();
        c.editor->ListSelectItem(c.listId, kListCapacity - 1);
        c.typeChange();
        Driver(*c.editor)->UserClick(IDC_MODIFY);
        c.editor->ListSelectItem(c.listId, 0);
        Driver(*c.editor)->UserClick(IDC_DELETE);

        EXPECT_EQ(c.slots(), c.expected);
        EXPECT_EQ(c.count(), kListCapacity - 1);
        EXPECT_EQ(c.editor->ListItemCount(c.listId), kListCapacity - 1);
        EXPECT_EQ(c.editor->ListItemText(c.listId, 0, 0), c.listId == IDC_NAME_LIST ? "n001" : "d001");
        // 499 rows remain, so the last index is 498; it must hold the row that was changed at
        // index 499.
        EXPECT_EQ(c.editor->ListItemText(c.listId, kListCapacity - 2, 0), c.listId == IDC_NAME_LIST ? "last" : "d999");
        c.editor->Destroy();
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(ListEditorsTest, EditorsSwallowEnterAndEscape)
{
    BothEditors both;
    both.names.Table = MakeNameTable({"abc"});
    both.dests.Table = MakeDestTable({{"Sato", "sato@example.jp"}});
    for (const auto& [editor, listId] : both.All()) {
        SCOPED_TRACE(editor->TemplateId());
        editor->Create();
        // Enter may act on the focused control, so it is tried on the list, on a button that would
        // open an input dialog and on OK. None of them may close the editor.
        for (const int focus : {listId, IDC_ADD, kIdOk}) {
            Driver(*editor)->UserFocus(focus);
            Driver(*editor)->UserKey(Key::Enter);
            Driver(*editor)->UserKey(Key::Escape);
        }
        EXPECT_FALSE(editor->HasEnded());
        EXPECT_EQ(editor->ListItemCount(listId), 1);
        editor->Destroy();
    }
    EXPECT_TRUE(opened.empty()) << "Enter on 追加 opened the input dialog";
}

// The opposite rule to the editors themselves: here the keys do finish the dialog. Each editor
// gets two adds, one ended by Enter and one by Escape, and only the first may leave a row.
TEST_F(ListEditorsTest, InputDialogsTakeEnterAsOkAndEscapeAsCancel)
{
    CListCustom names(nullptr);
    names.Create();
    Then([](CDialog& input) {
        Driver(input)->UserFocus(IDC_NAME_INPUT);
        input.SetText(IDC_NAME_INPUT, "abc");
        Driver(input)->UserKey(Key::Enter);
    });
    Then([](CDialog& input) {
        Driver(input)->UserFocus(IDC_NAME_INPUT);
        input.SetText(IDC_NAME_INPUT, "def");
        Driver(input)->UserKey(Key::Escape);
    });
    Driver(names)->UserClick(IDC_ADD);
    Driver(names)->UserClick(IDC_ADD);
    EXPECT_EQ(Column(names, IDC_NAME_LIST), (std::vector<std::string>{"abc"}));
    names.Destroy();

    CDistDlg dests(nullptr);
    dests.Create();
    // One step covers a refusal and a success: the dialog survives the first Enter, takes the
    // texts, and closes on the second.
    Then([this](CDialog& input) {
        Driver(input)->UserFocus(IDC_DEST_ADDRESS);
        Driver(input)->UserKey(Key::Enter);  // both empty: refused
        EXPECT_FALSE(input.HasEnded());
        EXPECT_EQ(input.FocusedControl(), IDC_DEST_ADDRESS) << "the message does not move the focus";
        input.SetText(IDC_DEST_NAME, "Sato");
        input.SetText(IDC_DEST_ADDRESS, "sato@example.jp");
        Driver(input)->UserKey(Key::Enter);
        // Exactly one message is expected, so the accepted second Enter must not have warned
        // again.
        EXPECT_EQ(messages, (std::vector<std::string>{Message(IDS_NO_DEST_NAME)}));
    });
    Then([](CDialog& input) {
        input.SetText(IDC_DEST_NAME, "Kato");
        input.SetText(IDC_DEST_ADDRESS, "kato@example.jp");
        Driver(input)->UserFocus(IDC_DEST_NAME);
        Driver(input)->UserKey(Key::Escape);
    });
    Driver(dests)->UserClick(IDC_ADD);
    Driver(dests)->UserClick(IDC_ADD);
    EXPECT_EQ(DestRows(dests), (std::vector<std::string>{"Sato|sato@example.jp"}));
    dests.Destroy();
}

// The input dialog opens with the focus on OK; its focus timer, a tenth
// of a second later, moves it into the edit, once.
template <typename Input>
void ExpectTheTimerMovesTheFocusTo(int editId)
{
    // The dialog is created directly and not through an editor, so the fixture's hook is not
    // involved and the timer has not yet been fired when the first checks are made.
    Input input(nullptr);
    input.Create();
    EXPECT_EQ(input.FocusedControl(), kIdOk);
    EXPECT_EQ(Driver(input)->TimerPeriod(kInputFocusTimer), 100);
    Driver(input)->FireTimer(kInputFocusTimer);
    EXPECT_EQ(input.FocusedControl(), editId);
    // A period of 0 means the timer is not running. If it kept ticking, it would pull the focus
    // back into the edit while the user is on another control.
    EXPECT_EQ(Driver(input)->TimerPeriod(kInputFocusTimer), 0) << "the timer stops after its one tick";
    input.Destroy();
}

TEST(ListEditorInputs, TheFocusTimerMovesTheFocusIntoTheEditOnce)
{
    ExpectTheTimerMovesTheFocusTo<CInputListDlg>(IDC_NAME_INPUT);
    ExpectTheTimerMovesTheFocusTo<CInputDistDlg>(IDC_DEST_NAME);
}

// ---- The destination list editor ----

// Text left in the slot after the table's entries is no part of the list:
// neither shown nor ordered, and the Count stays.
TEST_F(ListEditorsTest, DestEditorOpensOrderedAsTheBoxShowsOnTheTablesEntriesOnly)
{
    // Name order is Kato, Sato, Tanaka and address order is Tanaka, Kato, Sato. Both differ from
    // the order given here, so each case proves that a sort took place and which key it used.
    const test::DestRows entries = {
        {"Tanaka", "a@example.jp"}, {"Sato", "c@example.jp"}, {"Kato", "b@example.jp"}};
    const std::vector<std::string> byName = {"Kato|b@example.jp", "Sato|c@example.jp", "Tanaka|a@example.jp"};
    const std::vector<std::string> byAddress = {"Tanaka|a@example.jp", "Kato|b@example.jp", "Sato|c@example.jp"};
    const struct {
        // Only 1 counts as ticked; 0 and the other values all mean ordering by address.
        std::int32_t sortByName;
        bool ticked;
        const std::vector<std::string>& rows;
    } cases[] = {
        {1, true, byName}, {0, false, byAddress}, {2, false, byAddress}, {-1, false, byAddress}, {3, false, byAddress},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sortByName);
        CDistDlg editor(nullptr);
        editor.Table = MakeDestTable(entries);
        editor.Table.Entries[3] = {"Abe", "0@example.jp"};
        editor.SortByName = c.sortByName;
        editor.Create();
        EXPECT_EQ(editor.GetCheck(IDC_SORT_BY_NAME), c.ticked);
        // Once the editor is open the flag is 0 or 1, so a given 2 has become 0 here, unlike in
        // the bare UpdateData call tested next.
        EXPECT_EQ(editor.SortByName, c.ticked ? 1 : 0);
        EXPECT_EQ(DestRows(editor), c.rows);
        EXPECT_EQ(editor.Table.Count, 3);
        EXPECT_EQ(editor.Table.Entries[3].Name, "Abe");
        EXPECT_EQ(editor.ListSelectedItem(IDC_DEST_LIST), -1);
        EXPECT_EQ(editor.FocusedControl(), kIdOk);
        editor.Destroy();
    }
}

TEST_F(ListEditorsTest, DestEditorWritesAnUnknownOrderingFlagAsZeroAndTwoAsIs)
{
    CDistDlg editor(nullptr);
    editor.Create();
    const struct {
        std::int32_t given;
        std::int32_t kept;
        bool ticked;
    } cases[] = {{-1, 0, false}, {3, 0, false}, {2, 2, false}, {1, 1, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.given);
        editor.SortByName = c.given;
        // False sends the member to the box. The member itself may change on the way: -1 and 3
        // come back as 0, while 2 stays 2 although the box is not ticked.
        editor.UpdateData(false);
        EXPECT_EQ(editor.SortByName, c.kept);
        EXPECT_EQ(editor.GetCheck(IDC_SORT_BY_NAME), c.ticked);
    }
    editor.Destroy();
}

TEST_F(ListEditorsTest, DestEditorReordersWhenTheBoxIsClickedAndAfterAChange)
{
    CDistDlg editor(nullptr);
    editor.Table = MakeDestTable({{"Tanaka", "a@example.jp"}, {"Sato", "c@example.jp"}, {"Kato", "b@example.jp"}});
    editor.SortByName = 1;
    editor.Create();

    // The flag starts at 1, so the first click unticks the box and orders by address; the second
    // returns to names.
    Driver(editor)->UserClick(IDC_SORT_BY_NAME);
    EXPECT_EQ(DestRows(editor),
              (std::vector<std::string>{"Tanaka|a@example.jp", "Kato|b@example.jp", "Sato|c@example.jp"}));
    EXPECT_EQ(editor.SortByName, 0);

    Driver(editor)->UserClick(IDC_SORT_BY_NAME);
    EXPECT_EQ(DestRows(editor),
              (std::vector<std::string>{"Kato|b@example.jp", "Sato|c@example.jp", "Tanaka|a@example.jp"}));
    EXPECT_EQ(editor.SortByName, 1);

    // Row 0 is "Kato" in name order. Renamed to "Yamada" it belongs last, so the change has to
    // sort the list again and not just rewrite the row.
    editor.ListSelectItem(IDC_DEST_LIST, 0);
    ThenType("Yamada", "b@example.jp");
    Driver(editor)->UserClick(IDC_MODIFY);
    EXPECT_EQ(DestRows(editor),
              (std::vector<std::string>{"Sato|c@example.jp", "Tanaka|a@example.jp", "Yamada|b@example.jp"}));
    EXPECT_EQ(opened, (std::vector<std::string>{"Kato|b@example.jp"}));

    // The flag must survive closing with OK, so that the caller can read the last choice from the
    // editor.
    Driver(editor)->UserClick(IDC_SORT_BY_NAME);
    Driver(editor)->UserClick(kIdOk);
    EXPECT_TRUE(editor.HasEnded());
    EXPECT_EQ(editor.Result(), kIdOk);
    EXPECT_EQ(editor.SortByName, 0);
    editor.Destroy();
}

// Unlike the name editor, this one accepts an entry equal to one it holds, and it keeps the spaces
// around an address. "Abe" precedes "Sato" by name, and " abe" precedes "sato" by address because
// a space sorts before letters, so the expected rows hold in either ordering.
TEST_F(ListEditorsTest, DestEditorAddsInOrderTakesEqualEntriesAndDeletes)
{
    CDistDlg editor(nullptr);
    editor.Create();

    ThenType("Sato", "sato@example.jp");
    Driver(editor)->UserDoubleClickRow(IDC_DEST_LIST, -1);
    ThenType("Abe", " abe@example.jp ");
    Driver(editor)->UserClick(IDC_ADD);
    ThenType("Abe", " abe@example.jp ");
    Driver(editor)->UserClick(IDC_ADD);
    ThenCancel();
    Driver(editor)->UserClick(IDC_ADD);
    // Four adds, the cancelled one included, each open with both fields empty.
    EXPECT_EQ(opened, (std::vector<std::string>{"|", "|", "|", "|"}));
    EXPECT_EQ(DestRows(editor), (std::vector<std::string>{"Abe| abe@example.jp ", "Abe| abe@example.jp ",
                                                          "Sato|sato@example.jp"}));
    EXPECT_EQ(editor.Table.Count, 3);

    editor.ListSelectItem(IDC_DEST_LIST, 0);
    // Deleting one of two equal entries must remove just that one; the remaining rows move up and
    // slot 2 is cleared in both fields.
    Driver(editor)->UserClick(IDC_DELETE);
    EXPECT_EQ(DestRows(editor), (std::vector<std::string>{"Abe| abe@example.jp ", "Sato|sato@example.jp"}));
    EXPECT_EQ(editor.Table.Count, 2);
    EXPECT_EQ(editor.Table.Entries[2].Name, "");
    EXPECT_EQ(editor.Table.Entries[2].Address, "");

    ThenType("Sato", "s@example.jp");
    Driver(editor)->UserDoubleClickRow(IDC_DEST_LIST, 1);
    EXPECT_EQ(opened.back(), "Sato|sato@example.jp");
    EXPECT_EQ(DestRows(editor), (std::vector<std::string>{"Abe| abe@example.jp ", "Sato|s@example.jp"}));
    EXPECT_TRUE(messages.empty());
    editor.Destroy();
}

// The name is checked before the address, so with both empty only the name message appears. A
// refusal keeps the dialog open with the typed text in place.
TEST_F(ListEditorsTest, DestInputNeedsANameFirstThenAnAddressAndStaysOpen)
{
    const struct {
        const char* name;
        const char* address;
        int message;
    } cases[] = {
        {"", "", IDS_NO_DEST_NAME},
        {"", "sato@example.jp", IDS_NO_DEST_NAME},
        {"Sato", "", IDS_NO_DEST_ADDRESS},
    };
    CDistDlg editor(nullptr);
    editor.Create();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + "|" + c.address);
        messages.clear();
        // Capturing c by reference works because the step runs inside the click below, within the
        // same pass of the loop.
        Then([&c](CDialog& input) {
            input.SetText(IDC_DEST_NAME, c.name);
            input.SetText(IDC_DEST_ADDRESS, c.address);
            Driver(input)->UserClick(kIdOk);
            EXPECT_FALSE(input.HasEnded());
            EXPECT_EQ(input.GetText(IDC_DEST_NAME), c.name);
            EXPECT_EQ(input.GetText(IDC_DEST_ADDRESS), c.address);
            // The refused dialog is still open and has to be closed here, or the fixture would
            // report it as left open.
            Driver(input)->UserClick(kIdCancel);
        });
        Driver(editor)->UserClick(IDC_ADD);
        EXPECT_EQ(messages, std::vector<std::string>{Message(c.message)});
        EXPECT_EQ(editor.Table.Count, 0);
    }

    messages.clear();
    // Only a truly empty field is refused: a single space passes both checks and is stored as
    // typed.
    ThenType(" ", " ");
    Driver(editor)->UserClick(IDC_ADD);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(DestRows(editor), std::vector<std::string>{" | "});
    editor.Destroy();
}

} // namespace
} // namespace pelmor
