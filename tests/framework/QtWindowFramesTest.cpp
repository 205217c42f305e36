// The Qt back end asks the window manager for exactly the frame buttons that
// each template has: a close box always, a minimise box only where the
// template has one (the main window), a maximise box never. The main window
// is a plain window (a taskbar button); the others are dialogs, which X11
// keeps transient for their owner.
#include "framework/CDialog.h"
#include "framework/qt/QtDialogBackend.h"
#include "res/Dialogs.h"
#include "res/ResourceIds.h"

#include <QDialog>

#include <gtest/gtest.h>

#include <map>

namespace pelmor {
namespace {

constexpr Qt::WindowFlags kFrame =
    Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

TEST(QtWindowFrames, EachTemplateGetsExactlyItsButtons)
{
    const std::map<int, Qt::WindowFlags> expected = {
        {res::IDD_PELMOR_DIALOG, Qt::Window | kFrame | Qt::WindowMinimizeButtonHint},
        {res::IDD_ABOUTBOX, Qt::Dialog | kFrame},
        {res::IDD_LIST_CUSTOM, Qt::Dialog | kFrame},
        {res::IDD_INPUT_LIST, Qt::Dialog | kFrame},
        {res::IDD_DIST, Qt::Dialog | kFrame},
        {res::IDD_INPUT_DIST, Qt::Dialog | kFrame},
    };
    for (const DialogTemplate& dialogTemplate : res::AllDialogTemplates()) {
        SCOPED_TRACE(dialogTemplate.id);
        const auto it = expected.find(dialogTemplate.id);
        ASSERT_NE(it, expected.end()) << "a template without an expected frame";
        CDialog dialog(dialogTemplate, nullptr);
        dialog.Create();
        const Qt::WindowFlags flags = static_cast<QtDialogBackend&>(dialog.Backend()).Window()->windowFlags();
        EXPECT_EQ(flags, it->second);
        EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
        dialog.Destroy();
    }
}

} // namespace
} // namespace pelmor
