#include "platform/win32/Win32Clipboard.h"

#include "TestFiles.h"

#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <string>
#include <thread>
#include <windows.h>

namespace pelmor {
namespace {

using test::Hex;

bool OpenClipboardSoon(HWND owner = nullptr)
{
    for (int i = 0; i < 100; ++i) {
        if (OpenClipboard(owner))
            return true;
        Sleep(10);
    }
    return false;
}

// The bytes of one clipboard format, as GlobalSize gives them (which may
// be more than was put on); nothing when the format is not there.
std::optional<std::string> ClipboardBytes(UINT format)
{
    if (!OpenClipboardSoon())
        return std::nullopt;
    std::optional<std::string> bytes;
    if (const HANDLE data = GetClipboardData(format)) {
        if (const void* p = GlobalLock(data)) {
            bytes.emplace(static_cast<const char*>(p), GlobalSize(data));
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return bytes;
}

// The first `size` bytes of the format, for a check of the exact text and
// its terminating NUL, and that nothing but padding follows.
std::string ClipboardPrefix(UINT format, std::size_t size)
{
    const std::optional<std::string> bytes = ClipboardBytes(format);
    if (!bytes)
        return "(format missing)";
    return bytes->substr(0, size);
}

std::string WideBytes(std::wstring_view text)
{
    return std::string(reinterpret_cast<const char*>(text.data()), text.size() * sizeof(wchar_t));
}

TEST(Win32Clipboard, HoldsTheCodePage932BytesTheUtf16TextAndTheJapaneseLocale)
{
    // Characters whose bytes a wrong code page would change: kanji, a
    // trail byte that is "\", half-width katakana, the wave dash, CR LF.
    const std::string memo = "■用件\r\n鈴木様より ソ表ｱｲｳ～\\~";
    const std::wstring wide = L"■用件\r\n鈴木様より ソ表ｱｲｳ～\\~";
    Win32Clipboard().SetText(memo);

    const std::string text = ClipboardPrefix(CF_TEXT, memo.size() + 1);
    EXPECT_EQ(text, memo + '\0') << Hex(text);
    const std::string unicode = ClipboardPrefix(CF_UNICODETEXT, (wide.size() + 1) * sizeof(wchar_t));
    EXPECT_EQ(unicode, WideBytes(wide) + std::string(sizeof(wchar_t), '\0')) << Hex(unicode);
    const LCID japanese = 0x0411;
    EXPECT_EQ(ClipboardPrefix(CF_LOCALE, sizeof japanese),
              std::string(reinterpret_cast<const char*>(&japanese), sizeof japanese));

    // A second text, put on for a window, replaces every form of the
    // first, and the window owns the clipboard.
    const HWND owner = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    ASSERT_NE(owner, nullptr);
    Win32Clipboard(owner).SetText("x");
    EXPECT_EQ(GetClipboardOwner(), owner);
    EXPECT_EQ(ClipboardPrefix(CF_TEXT, 2), std::string("x\0", 2));
    EXPECT_EQ(ClipboardPrefix(CF_UNICODETEXT, 4), WideBytes(std::wstring(L"x\0", 2)));
    DestroyWindow(owner);
}

// While another program keeps the clipboard open, the text is not placed,
// what was there stays, and the call gives up soon. The other program is a
// thread that opens it for a window of its own, as a program does.
TEST(Win32Clipboard, AClipboardHeldElsewhereIsLeftAlone)
{
    Win32Clipboard().SetText("before");
    std::atomic<int> opened{-1};
    std::atomic<bool> release{false};
    std::thread holder([&] {
        const HWND owner = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
        opened = owner && OpenClipboardSoon(owner) ? 1 : 0;
        while (!release)
            Sleep(5);
        if (opened == 1)
            CloseClipboard();
        if (owner)
            DestroyWindow(owner);
    });
    while (opened < 0)
        Sleep(5);
    const double start = test::MonotonicSeconds();
    Win32Clipboard().SetText("after");
    const double seconds = test::MonotonicSeconds() - start;
    release = true;
    holder.join();
    ASSERT_EQ(opened, 1);
    EXPECT_LT(seconds, 1.0);
    EXPECT_EQ(ClipboardPrefix(CF_TEXT, 7), std::string("before\0", 7));
}

} // namespace
} // namespace pelmor
