#pragma once
// The memo text: the form in the fixed plain-text layout that is handed to
// the mail program and the clipboard. Every line ends with CR LF.

#include "memo/MemoForm.h"

#include <string>

namespace pelmor {

// The caller line, the date line, a block for each reason that is on (in
// box order, with its detail line when the detail is non-empty) and the
// matter block when there is matter text, between the opening and closing
// lines. The user's texts are copied byte for byte.
std::string ComposeMemoText(const MemoForm& form);

} // namespace pelmor
