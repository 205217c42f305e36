#pragma once
// The program's dialog templates.

#include "framework/DialogTemplate.h"

namespace pelmor::res {

// The template of dialog `id`; null when there is none.
const DialogTemplate* FindDialogTemplate(int id);

} // namespace pelmor::res
