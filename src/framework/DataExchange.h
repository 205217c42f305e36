#pragma once
// The data exchange between a dialog's controls and its members, walked in
// the dialog's own order in both directions.

#include <cstdint>
#include <string>

namespace pelmor {

class CDialog;

class CDataExchange {
public:
    CDataExchange(CDialog& dialog, bool saveAndValidate) : dialog_(dialog), saving_(saveAndValidate) {}
    bool Saving() const { return saving_; }
    CDialog& Dialog() const { return dialog_; }

    // Remembers the control just exchanged: a failed check puts the focus
    // there.
    void PrepareControl(int id) { lastControl_ = id; }
    // Ends the exchange as failed, focus on the last control exchanged.
    [[noreturn]] void Fail();

private:
    CDialog& dialog_;
    bool saving_;
    int lastControl_ = -1;
};

// Thrown by CDataExchange::Fail and caught by CDialog::UpdateData.
struct DataExchangeFailed {};

// Edit and label texts.
void DDX_Text(CDataExchange& dx, int id, std::string& value);
// A combo box's text. Writing selects the first item that begins with the
// text, ignoring case, and else puts the text into the edit field.
void DDX_CBString(CDataExchange& dx, int id, std::string& value);
// A combo box's selected index; -1 for none.
void DDX_CBIndex(CDataExchange& dx, int id, std::int32_t& value);
// A check box's tick: 1 ticked, 0 not.
void DDX_Check(CDataExchange& dx, int id, std::int32_t& value);
// A date-time picker's time, seconds since 1970.
void DDX_DateTimeCtrl(CDataExchange& dx, int id, std::int64_t& value);
// Reading only: drops the control characters (below 0x20, and 0x7F) that a
// paste can bring into a one-line name or address, so that no NUL or TAB
// reaches a list file.
void DDX_DropControlCharacters(CDataExchange& dx, std::string& value);
// Reading only: a text of more than `maxBytes` bytes shows the framework's
// message kIdpParseStringSize with the limit and fails the exchange.
void DDV_MaxChars(CDataExchange& dx, const std::string& value, int maxBytes);

} // namespace pelmor
