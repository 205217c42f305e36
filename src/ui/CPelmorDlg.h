#pragma once
// The main memo window: the memo form, the send and clear commands, the
// caller, destination and black-list boxes with their list editors, the
// clock, and the settings read at start and written at close.

#include "settings/Settings.h"
#include "framework/CDialog.h"
#include "framework/Geometry.h"
#include "lists/SharedLists.h"
#include "lists/Tables.h"
#include "memo/MemoControls.h"
#include "memo/MemoForm.h"
#include "memo/MemoFormRules.h"
#include "platform/Clipboard.h"
#include "platform/FilePath.h"
#include "platform/UrlOpener.h"
#include "sent/SentLog.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace pelmor {

// What the main window works with: the directory of the three list files
// (and of the record of sent memos), the settings file, and the desktop's
// clipboard and URL opener.
struct MainWindowServices {
    FilePath dataDirectory;
    FilePath settingsFile;
    Clipboard& clipboard;
    UrlOpener& opener;
};

// One entry that the main window appends to its system menu. A separator
// has command 0 and no text.
struct SystemMenuEntry {
    unsigned command = 0;
    std::string_view text;
};

// A separator, the record of sent memos, the donation entry when `donationsLink` is 1, and the About
// entry; an entry whose string is empty is left out.
std::vector<SystemMenuEntry> MainSystemMenuEntries(std::int32_t donationsLink);

class CPelmorDlg : public CDialog {
public:
    explicit CPelmorDlg(const MainWindowServices& services);

    // The memo form and the two hidden pickers, exchanged with the controls.
    MemoForm Form;
    std::int64_t PickerDate = 0;
    std::int64_t PickerTime = 0;

    // The three lists, loaded at start; each change is saved at once, into
    // the file as it is then (other copies may share the folder).
    NameTable CallerList;
    NameTable BlackList;
    DestTable DestList;
    std::int32_t SortByName = 1; // 1: destinations by name, else by address

    Rect SavedRect;  // the rectangle read from the settings at start
    Rect Placement;  // the normal rectangle, queried at close

    void OnSysCommand(unsigned command) override;

    // Appends a memo that was handed on to the record of sent memos, as
    // many as KeepSent says being kept. Silent: a record that cannot be
    // written (a read-only folder, a full disk) changes nothing of the
    // delivery, which has been made by then. True when it was recorded.
    bool RecordSent(const SentRecord& record);
    const SentLog& SentMemos() const { return sent_; }
    // Hands a kept memo on again to its destination with the current
    // delivery mode, through the delivery of 「伝　言」, and records it;
    // true when it was recorded.
    bool ResendMemo(const SentRecord& record);

protected:
    void DoDataExchange(CDataExchange& dx) override;
    bool OnInitDialog() override;
    bool PreTranslateKey(Key key) override;
    void OnTimer(int timerId) override;
    void OnDestroy() override;

private:
    // The window's check marks and enabled states, for the form's rules.
    class RuleControls final : public MemoControls {
    public:
        explicit RuleControls(CDialog& dialog) : dialog_(dialog) {}
        void SetCheck(int controlId, bool checked) override { dialog_.SetCheck(controlId, checked); }
        void EnableControl(int controlId, bool enabled) override { dialog_.EnableControl(controlId, enabled); }

    private:
        CDialog& dialog_;
    };

    // Controls into the form (false when the caller name is too long), and
    // the form into the controls.
    bool ReadForm() { return UpdateData(true); }
    void WriteForm() { UpdateData(false); }

    // Empty a box and fill it from its table. The two sorted boxes give
    // their order back to the table.
    void RefillCallerCombo();
    void RefillBlackCombo();
    void RefillDestCombo();
    void RefillSortedCombo(int comboId, NameTable& table);

    // The clock: StampText and the label from the current time.
    void RefreshClock();

    void SetPickersToNow();
    void OnUpdateTimes();
    void OnCallerKillFocus();
    void OnSend();
    void OnClear();
    void OnCallerListButton();
    void OnBlackListButton();
    void OnDestListButton();
    void OnSentMemos();

    void AddSystemMenuEntries(std::int32_t donationsLink);
    void RestoreWindowPosition();
    void SaveSettings();

    // The two kinds of list that an editor edits, as the hand-off to the
    // editor sees them, and that hand-off.
    struct NameListHandOff;
    struct DestListHandOff;
    template <typename HandOff>
    void RunListEditor(const HandOff& list);
    void RefreshNameList(NameTable& table, NameList whichList, int comboId);
    void RefreshDestList();
    UrlOpener::FailureHandler MailerFailureHandler(std::string memo);
    void WarnSaveFailed(std::string_view fileName);

    SharedLists lists_;
    Settings settings_;
    SentLog sent_; // recording once the settings are read
    Clipboard& clipboard_;
    UrlOpener& opener_;
    RuleControls ruleControls_{*this};
    MemoFormRules rules_{Form, ruleControls_};
    // Reports that arrive through the event loop check that the window
    // still exists.
    std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
};

} // namespace pelmor
