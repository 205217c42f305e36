/*
 * Moves values between a dialog's controls and its members, in the direction Saving() gives.
 * Functions that take an id record it with PrepareControl first; DDV_MaxChars takes none, so it
 * must follow its own control's exchange for Fail to focus the right one. Fail leaves by
 * exception, so members already read keep their new values.
 */
#include "framework/DataExchange.h"

#include "framework/CDialog.h"
#include "framework/FrameworkStrings.h"
#include "text/TextPieces.h"

namespace pelmor {

void CDataExchange::Fail()
{
    // With no control exchanged yet (-1) or the dialog closed, only the focus is skipped.
    if (lastControl_ != -1 && dialog_.IsOpen())
        dialog_.SetFocus(lastControl_);
    throw DataExchangeFailed{};
}

void DDX_Text(CDataExchange& dx, int id, std::string& value)
{
    dx.PrepareControl(id);
    if (dx.Saving())
        value = dx.Dialog().GetText(id);
    else
        dx.Dialog().SetText(id, value);
}

void DDX_CBString(CDataExchange& dx, int id, std::string& value)
{
    dx.PrepareControl(id);
    CDialog& dialog = dx.Dialog();
    if (dx.Saving()) {
        value = dialog.GetText(id);
        return;
    }
    // An empty text is a prefix of every item, so it skips the search, which could select one.
    if (value.empty() || dialog.ComboSelectString(id, value) < 0)
        dialog.SetText(id, value);
}

void DDX_CBIndex(CDataExchange& dx, int id, std::int32_t& value)
{
    dx.PrepareControl(id);
    if (dx.Saving())
        value = dx.Dialog().ComboGetCurSel(id);
    else
        dx.Dialog().ComboSetCurSel(id, value);
}

void DDX_Check(CDataExchange& dx, int id, std::int32_t& value)
{
    dx.PrepareControl(id);
    if (dx.Saving())
        value = dx.Dialog().GetCheck(id) ? 1 : 0;
    else
        dx.Dialog().SetCheck(id, value == 1);
}

void DDX_DateTimeCtrl(CDataExchange& dx, int id, std::int64_t& value)
{
    dx.PrepareControl(id);
    if (dx.Saving())
        value = dx.Dialog().GetTime(id);
    else
        dx.Dialog().SetTime(id, value);
}

void DDX_DropControlCharacters(CDataExchange& dx, std::string& value)
{
    if (dx.Saving())
        value = WithoutControlCharacters(value);
}

void DDV_MaxChars(CDataExchange& dx, const std::string& value, int maxBytes)
{
    // Bytes count, not characters: with 10, five double-byte characters pass, six fail.
    if (!dx.Saving() || value.size() <= static_cast<std::size_t>(maxBytes))
        return;
    dx.Dialog().MessageBoxWarning(FormatFrameworkText(kIdpParseStringSize, std::to_string(maxBytes)));
    dx.Fail();
}

} // namespace pelmor
