#pragma once
// The program's dialog templates.

#include "framework/DialogTemplate.h"

namespace pelmor::res {

// Every dialog template of the program, in the order of their numbers.
std::span<const DialogTemplate> AllDialogTemplates();

// The template of dialog `id`; null when there is none.
const DialogTemplate* FindDialogTemplate(int id);

// The template of one of the program's own dialogs; a number the program
// does not have ends it (a fault in the program, not in its input).
const DialogTemplate& DialogTemplateOf(int id);

} // namespace pelmor::res
