#pragma once
// The checks of the send command, before anything is composed.

#include "memo/MemoForm.h"

namespace pelmor {

// 0 when the form may be sent; otherwise the number of the string to show:
// IDS_NO_CALLER when the caller name is empty (checked first), else
// IDS_NO_REASON when no reason is ticked.
int SendRefusal(const MemoForm& form);

} // namespace pelmor
