// The system clipboard of the Qt back end: what a paste in another program
// gets. (A UTF-8 test: it reads the clipboard through Qt.)
#include "framework/GuiApplication.h"

#include <QClipboard>
#include <QGuiApplication>

#include <gtest/gtest.h>

namespace pelmor {
namespace {

TEST(SystemClipboard, HoldsTheMemoAsText)
{
    // Code page 932 bytes of "■鈴木　様より\r\n" and a half-width ｱ.
    SystemClipboard().SetText("\x81\xA1\x97\xE9\x96\xD8\x81\x40\x97\x6C\x82\xE6\x82\xE8\r\n\xB1");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf8("■鈴木　様より\r\nｱ"));
}

} // namespace
} // namespace pelmor
