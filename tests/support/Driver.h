#pragma once
// What a person does to an open dialog: its back end's test driver.

#include "framework/CDialog.h"
#include "framework/DialogTestDriver.h"

#include <memory>

namespace pelmor::test {

inline std::unique_ptr<DialogTestDriver> Driver(const CDialog& dialog)
{
    return CreateTestDriver(dialog.Backend());
}

} // namespace pelmor::test
