#pragma once
// The record of sent memos: the kept memos newest first, a search over
// them as one types, the selected memo's text, and 再送 and コピー on it.

#include "framework/CDialog.h"
#include "platform/Clipboard.h"
#include "sent/SentFilter.h"
#include "sent/SentLog.h"
#include "sent/SentRecord.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

namespace pelmor {

class CSentDlg : public CDialog {
public:
    // Hands a record on again as the main window delivers; true when the
    // re-send was recorded.
    using Resend = std::function<bool(const SentRecord&)>;

    // Shows the records `log` keeps, newest first, and says so when it
    // records nothing.
    CSentDlg(CDialog* owner, const SentLog& log, Clipboard& clipboard, Resend resend);

protected:
    bool OnInitDialog() override;

private:
    void OnSearchChanged();
    void OnRowChanged();
    void OnResend();
    void OnCopy();

    // The records the log keeps now.
    void ReadRecords();
    // The rows of the records that match the search, in their order.
    void ShowMatching();
    // The index in the filter's records of the selected row's record, or
    // none when no row is selected.
    std::optional<std::size_t> SelectedRecord() const;
    // The record of the selected row; null after the warning that asks for one.
    const SentRecord* SelectedOrWarn();

    const SentLog& log_;
    SentFilter filter_;
    Clipboard& clipboard_;
    Resend resend_;
    std::vector<std::size_t> shown_; // the record of each row
};

} // namespace pelmor
