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

#include <cstdint>

namespace pelmor {
namespace {

// The frame Windows draws for a template, from the window styles its
// resource holds: the title bar with the system menu's close box, a
// minimise box with WS_MINIMIZEBOX, a maximise box with WS_MAXIMIZEBOX, and
// a taskbar button (a plain window) with WS_EX_APPWINDOW.
constexpr std::uint32_t kMaximizeBox = 0x00010000;

Qt::WindowFlags FrameOfStyles(const DialogTemplate& dialogTemplate)
{
    Qt::WindowFlags flags = (dialogTemplate.win32ExStyle & win32::kExAppWindow) ? Qt::Window : Qt::Dialog;
    flags |= Qt::CustomizeWindowHint;
    if ((dialogTemplate.win32Style & win32::kCaption) == win32::kCaption)
        flags |= Qt::WindowTitleHint;
    if (dialogTemplate.win32Style & win32::kSysMenu)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (dialogTemplate.win32Style & win32::kMinimizeBox)
        flags |= Qt::WindowMinimizeButtonHint;
    if (dialogTemplate.win32Style & kMaximizeBox)
        flags |= Qt::WindowMaximizeButtonHint;
    return flags;
}

TEST(QtWindowFrames, EachTemplateGetsTheFrameOfItsWindowsStyles)
{
    for (const DialogTemplate& dialogTemplate : res::AllDialogTemplates()) {
        SCOPED_TRACE(dialogTemplate.id);
        CDialog dialog(dialogTemplate, nullptr);
        dialog.Create();
        const Qt::WindowFlags flags = static_cast<QtDialogBackend&>(dialog.Backend()).Window()->windowFlags();
        EXPECT_EQ(flags, FrameOfStyles(dialogTemplate));
        EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
        EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
        EXPECT_EQ(static_cast<bool>(flags & Qt::WindowMinimizeButtonHint), dialogTemplate.id == res::IDD_PELMOR_DIALOG)
            << "only the main window can be minimised";
        dialog.Destroy();
    }
}

} // namespace
} // namespace pelmor
