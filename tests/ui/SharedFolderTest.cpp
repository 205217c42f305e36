// Two main windows on one data folder stand for two copies of the program
// at two desks: what one saves, the other's next save keeps.
#include "MainWindowTest.h"

#include "lists/SharedLists.h"
#include "ui/CDistDlg.h"

#include <functional>

namespace pelmor {
namespace {

class SharedFolderTest : public CPelmorDlgTest {
protected:
    void TearDown() override
    {
        if (otherDesk)
            otherDesk->Destroy();
        CPelmorDlgTest::TearDown();
    }

    CPelmorDlg& OpenOtherDesk()
    {
        otherDesk = std::make_unique<CPelmorDlg>(MainWindowServices{dir.Path(), dir / "Other.ini", desktop, desktop});
        otherDesk->Create();
        return *otherDesk;
    }

    // Types a caller name into `w` and leaves the box, which registers it.
    static void RegisterCaller(CPelmorDlg& w, std::string_view name)
    {
        Driver(w)->UserFocus(IDC_CALLER);
        w.SetText(IDC_CALLER, name);
        Driver(w)->UserFocus(IDC_MATTER);
    }

    // Opens the editor behind `button`, records its rows, lets `edit` work
    // in it (and in its input dialog) and confirms.
    std::vector<std::string> EditAndConfirm(CPelmorDlg& w, int button, int listId,
                                            const std::function<void(CDialog&)>& edit)
    {
        std::vector<std::string> shown;
        CDialog::SetModalHook([&](CDialog& d) {
            if (d.TemplateId() == IDD_INPUT_LIST || d.TemplateId() == IDD_INPUT_DIST) {
                edit(d);
                Driver(d)->UserClick(kIdOk);
                return;
            }
            for (int row = 0; row < d.ListItemCount(listId); ++row)
                shown.push_back(d.ListItemText(listId, row, 0));
            edit(d);
            Driver(d)->UserClick(kIdOk);
        });
        Driver(w)->UserClick(button);
        CDialog::SetModalHook(nullptr);
        return shown;
    }

    std::unique_ptr<CPelmorDlg> otherDesk;
};

TEST_F(SharedFolderTest, EachDeskRegistersACallerAndTheFileKeepsBoth)
{
    WriteBytes(File(kWhiteListFileName), "Sato\r\n");
    CPelmorDlg& a = Open();
    CPelmorDlg& b = OpenOtherDesk();

    RegisterCaller(a, "FromA");
    RegisterCaller(b, "FromB");

    EXPECT_EQ(ReadBytes(File(kWhiteListFileName)), "FromA\r\nFromB\r\nSato\r\n");
    EXPECT_EQ(Items(b, IDC_CALLER), (std::vector<std::string>{"FromA", "FromB", "Sato"}));
    EXPECT_EQ(b.GetText(IDC_CALLER), "FromB");
    EXPECT_TRUE(fs::exists(File(kListsLockFileName)));
    EXPECT_TRUE(messages.empty());
}

// The editor opens on the file as it is now, and its 確定 keeps what the
// other desk saved meanwhile.
TEST_F(SharedFolderTest, TheNameEditorOpensOnTheFileAndItsConfirmKeepsTheOtherDesksName)
{
    WriteBytes(File(kWhiteListFileName), "Sato\r\n");
    CPelmorDlg& a = Open();
    CPelmorDlg& b = OpenOtherDesk();
    RegisterCaller(b, "FromB");

    const std::vector<std::string> shown = EditAndConfirm(a, IDC_CALLER_LIST_BUTTON, IDC_NAME_LIST, [](CDialog& d) {
        if (d.TemplateId() == IDD_INPUT_LIST)
            d.SetText(IDC_NAME_INPUT, "ito");
        else
            Driver(d)->UserClick(IDC_ADD);
    });

    EXPECT_EQ(shown, (std::vector<std::string>{"FromB", "Sato"}));
    EXPECT_EQ(ReadBytes(File(kWhiteListFileName)), "FromB\r\nito\r\nSato\r\n");
    EXPECT_EQ(Items(a, IDC_CALLER), (std::vector<std::string>{"FromB", "ito", "Sato"}));
    EXPECT_TRUE(messages.empty());
}

TEST_F(SharedFolderTest, TheDestinationEditorsConfirmKeepsTheOtherDesksNewDestination)
{
    WriteBytes(File(kDestListFileName), "Aoki\ta@x.jp\r\nSato\ts@x.jp\r\n");
    CPelmorDlg& a = Open();
    CPelmorDlg& b = OpenOtherDesk();
    a.ComboSetCurSel(IDC_DEST, 1);

    // The other desk adds Kato; this one, whose editor opened before that
    // save, deletes Aoki.
    CDialog::SetModalHook([&](CDialog& d) {
        if (d.TemplateId() != IDD_DIST)
            return;
        EditAndConfirm(b, IDC_DEST_LIST_BUTTON, IDC_DEST_LIST, [](CDialog& e) {
            if (e.TemplateId() == IDD_INPUT_DIST) {
                e.SetText(IDC_DEST_NAME, "Kato");
                e.SetText(IDC_DEST_ADDRESS, "k@x.jp");
            } else {
                Driver(e)->UserClick(IDC_ADD);
            }
        });
        CDialog::SetModalHook([](CDialog&) {});
        d.ListSelectItem(IDC_DEST_LIST, 0);
        Driver(d)->UserClick(IDC_DELETE);
        Driver(d)->UserClick(kIdOk);
    });
    Driver(a)->UserClick(IDC_DEST_LIST_BUTTON);
    CDialog::SetModalHook(nullptr);

    EXPECT_EQ(ReadBytes(File(kDestListFileName)), "Kato\tk@x.jp\r\nSato\ts@x.jp\r\n");
    EXPECT_EQ(Items(a, IDC_DEST), (std::vector<std::string>{"Kato", "Sato"}));
    EXPECT_EQ(Items(b, IDC_DEST), (std::vector<std::string>{"Aoki", "Kato", "Sato"}));
    EXPECT_TRUE(messages.empty());
}

// Opening an editor after the other desk's save shows its rows; the
// destination picked stays picked, the caller typed stays typed.
TEST_F(SharedFolderTest, TheBoxesFollowTheFileWhenAnEditorOpens)
{
    WriteBytes(File(kDestListFileName), "Sato\ts@x.jp\r\n");
    CPelmorDlg& a = Open();
    a.ComboSetCurSel(IDC_DEST, 0);
    a.SetText(IDC_CALLER, "typed");
    WriteBytes(File(kDestListFileName), "Sato\ts@x.jp\r\nAoki\ta@x.jp\r\n");
    WriteBytes(File(kWhiteListFileName), "hand\r\n");

    CDialog::SetModalHook([](CDialog& d) { Driver(d)->UserClick(kIdCancel); });
    Driver(a)->UserClick(IDC_DEST_LIST_BUTTON);
    Driver(a)->UserClick(IDC_CALLER_LIST_BUTTON);
    CDialog::SetModalHook(nullptr);

    EXPECT_EQ(Items(a, IDC_DEST), (std::vector<std::string>{"Aoki", "Sato"}));
    EXPECT_EQ(a.ComboGetCurSel(IDC_DEST), 1);
    EXPECT_EQ(Items(a, IDC_CALLER), (std::vector<std::string>{"hand"}));
    EXPECT_EQ(a.GetText(IDC_CALLER), "typed");
    EXPECT_EQ(ReadBytes(File(kDestListFileName)), "Sato\ts@x.jp\r\nAoki\ta@x.jp\r\n") << "a cancel writes nothing";
}

// Control characters pasted into a name or an address never reach the
// files, where a TAB would split a destination's line.
TEST_F(SharedFolderTest, ControlCharactersAreDroppedFromNamesAndAddresses)
{
    CPelmorDlg& w = Open();
    RegisterCaller(w, "Ka\tto\x1F\x7F");
    EXPECT_EQ(ReadBytes(File(kWhiteListFileName)), "Kato\r\n");
    EXPECT_EQ(w.GetText(IDC_CALLER), "Kato");

    EditAndConfirm(w, IDC_BLACK_LIST_BUTTON, IDC_NAME_LIST, [](CDialog& d) {
        if (d.TemplateId() == IDD_INPUT_LIST)
            d.SetText(IDC_NAME_INPUT, "sp\x01\x61m\t");
        else
            Driver(d)->UserClick(IDC_ADD);
    });
    EXPECT_EQ(ReadBytes(File(kBlackListFileName)), "spam\r\n");

    EditAndConfirm(w, IDC_DEST_LIST_BUTTON, IDC_DEST_LIST, [](CDialog& d) {
        if (d.TemplateId() == IDD_INPUT_DIST) {
            d.SetText(IDC_DEST_NAME, "鈴\t木");
            d.SetText(IDC_DEST_ADDRESS, "s\tx@y.jp\x0B");
        } else {
            Driver(d)->UserClick(IDC_ADD);
        }
    });
    EXPECT_EQ(ReadBytes(File(kDestListFileName)), "鈴木\tsx@y.jp\r\n");
    EXPECT_EQ(Items(w, IDC_DEST), (std::vector<std::string>{"鈴木"}));
    EXPECT_TRUE(messages.empty());
}

} // namespace
} // namespace pelmor
