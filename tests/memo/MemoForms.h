#pragma once
// Forms and memo texts shared by the memo tests.

#include "memo/MemoForm.h"

#include <cstddef>
#include <string>

namespace pelmor::test {

// The clock label's text as a reading of the form stores it: a full-width
// space, then the stamp (22 bytes).
inline const std::string kLabelStamp = "　2024/05/01　09:30:15";

// 鈴木 called and asks to be called back.
inline MemoForm WorkedForm()
{
    MemoForm form;
    form.CallerName = "鈴木";
    form.PhoneCalled = 1;
    form.PleaseCallBack = 1;
    form.CallBackTel = "03-1111-2222";
    form.MatterText = "見積書の件\r\n折り返しお願いします";
    form.StampText = kLabelStamp;
    return form;
}

// The memo of WorkedForm, 229 bytes.
inline const std::string kWorkedMemo = "-------- 伝言（ここから）--------\r\n"
                                       "\r\n"
                                       "■鈴木　様より\r\n"
                                       "\r\n"
                                       "■日時：　2024/05/01　09:30:15\r\n"
                                       "\r\n"
                                       "■電話がありました\r\n"
                                       "\r\n"
                                       "■電話をください\r\n"
                                       "　TEL：03-1111-2222\r\n"
                                       "\r\n"
                                       "■用件\r\n"
                                       "見積書の件\r\n"
                                       "折り返しお願いします\r\n"
                                       "-------- 伝言（ここまで）--------\r\n";

// The smallest form that may be sent: a one-byte caller, only PhoneCalled.
inline MemoForm SmallestForm()
{
    MemoForm form;
    form.CallerName = "a";
    form.PhoneCalled = 1;
    form.StampText = kLabelStamp;
    return form;
}

// SmallestForm with a matter text of 'x' bytes that makes its memo
// exactly `memoBytes` long (the matter block adds 10 bytes around it).
inline MemoForm FormWithMemoOf(std::size_t memoBytes)
{
    MemoForm form = SmallestForm();
    form.MatterText = std::string(memoBytes - 143 - 10, 'x');
    return form;
}

} // namespace pelmor::test
