// Reads the resources back from the built executable, through the Windows
// resource loader, and checks them against the program's data and against
// the values Pelmor.exe must carry.

#include "framework/DialogTemplate.h"
#include "platform/win32/WideText.h"
#include "res/Dialogs.h"
#include "res/ResourceIds.h"
#include "res/StringTable.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <cwctype>
#include <filesystem>
#include <string>
#include <vector>
#include <windows.h>

namespace pelmor {
namespace {

constexpr WORD kJapanese = MAKELANGID(LANG_JAPANESE, SUBLANG_DEFAULT);
constexpr WORD kEnglishUs = MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US);

const std::wstring& ModulePath()
{
    static const std::wstring path = std::filesystem::path(RESOURCE_MODULE).wstring();
    return path;
}

HMODULE Module()
{
    static const HMODULE module =
        LoadLibraryExW(ModulePath().c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    return module;
}

// The bytes of one resource; empty when the module has none of that
// type, name and language.
std::vector<unsigned char> ResourceBytes(LPCWSTR type, LPCWSTR name, WORD language)
{
    const HRSRC found = FindResourceExW(Module(), type, name, language);
    if (!found)
        return {};
    const HGLOBAL loaded = LoadResource(Module(), found);
    const auto* data = static_cast<const unsigned char*>(LockResource(loaded));
    return std::vector<unsigned char>(data, data + SizeofResource(Module(), found));
}

BOOL CALLBACK AddLanguage(HMODULE, LPCWSTR, LPCWSTR, WORD language, LONG_PTR param)
{
    reinterpret_cast<std::vector<WORD>*>(param)->push_back(language);
    return TRUE;
}

// The languages in which the module has that resource.
std::vector<WORD> Languages(LPCWSTR type, LPCWSTR name)
{
    std::vector<WORD> out;
    EnumResourceLanguagesW(Module(), type, name, AddLanguage, reinterpret_cast<LONG_PTR>(&out));
    return out;
}

BOOL CALLBACK AddName(HMODULE, LPCWSTR, LPWSTR name, LONG_PTR param)
{
    reinterpret_cast<std::vector<std::wstring>*>(param)->push_back(
        IS_INTRESOURCE(name) ? L"#" + std::to_wstring(reinterpret_cast<ULONG_PTR>(name)) : name);
    return TRUE;
}

// A reader of the packed little-endian records of a resource.
class Reader {
public:
    explicit Reader(const std::vector<unsigned char>& bytes) : bytes_(bytes) {}
    template <typename T>
    T Next()
    {
        T value{};
        if (at_ + sizeof value <= bytes_.size())
            std::memcpy(&value, bytes_.data() + at_, sizeof value);
        at_ += sizeof value;
        return value;
    }
    std::wstring String()
    {
        std::wstring out;
        for (wchar_t c; (c = static_cast<wchar_t>(Next<WORD>())) != 0 && at_ <= bytes_.size();)
            out += c;
        return out;
    }
    // A name or number: 0xFFFF and a number, or a string.
    std::wstring StringOrOrdinal()
    {
        const std::size_t start = at_;
        if (Next<WORD>() == 0xFFFF)
            return L"#" + std::to_wstring(Next<WORD>());
        at_ = start;
        return String();
    }
    void AlignToDword() { at_ = (at_ + 3) & ~std::size_t{3}; }
    void Skip(std::size_t bytes) { at_ += bytes; }

private:
    const std::vector<unsigned char>& bytes_;
    std::size_t at_ = 0;
};

struct Control {
    DWORD exStyle, style;
    int x, y, cx, cy;
    int id;
    std::wstring className, text;
};

struct Dialog {
    WORD version = 0, signature = 0;
    DWORD exStyle = 0, style = 0;
    int x = 0, y = 0, cx = 0, cy = 0;
    std::wstring menu, className, caption;
    int pointSize = 0, weight = 0, italic = 0, charset = 0;
    std::wstring font;
    std::vector<Control> controls;
};

// Window class names compare without regard to case (the resource
// compiler writes them in capitals).
std::wstring Upper(std::wstring text)
{
    for (wchar_t& c : text)
        c = static_cast<wchar_t>(towupper(c));
    return text;
}

// An extended dialog template (DLGTEMPLATEEX and its DLGITEMTEMPLATEEX).
Dialog ReadDialog(int id)
{
    const std::vector<unsigned char> bytes = ResourceBytes(RT_DIALOG, MAKEINTRESOURCEW(id), kJapanese);
    Dialog d;
    if (bytes.empty())
        return d;
    Reader r(bytes);
    d.version = r.Next<WORD>();
    d.signature = r.Next<WORD>();
    r.Next<DWORD>(); // help id
    d.exStyle = r.Next<DWORD>();
    d.style = r.Next<DWORD>();
    const WORD count = r.Next<WORD>();
    d.x = r.Next<short>(), d.y = r.Next<short>(), d.cx = r.Next<short>(), d.cy = r.Next<short>();
    d.menu = r.StringOrOrdinal();
    d.className = r.StringOrOrdinal();
    d.caption = r.String();
    if (d.style & DS_SETFONT) {
        d.pointSize = r.Next<WORD>();
        d.weight = r.Next<WORD>();
        d.italic = r.Next<BYTE>();
        d.charset = r.Next<BYTE>();
        d.font = r.String();
    }
    for (WORD i = 0; i < count; ++i) {
        r.AlignToDword();
        Control c{};
        r.Next<DWORD>(); // help id
        c.exStyle = r.Next<DWORD>();
        c.style = r.Next<DWORD>();
        c.x = r.Next<short>(), c.y = r.Next<short>(), c.cx = r.Next<short>(), c.cy = r.Next<short>();
        c.id = static_cast<int>(r.Next<DWORD>());
        c.className = Upper(r.StringOrOrdinal());
        c.text = r.StringOrOrdinal();
        r.Skip(r.Next<WORD>());
        d.controls.push_back(c);
    }
    return d;
}

// The predefined window classes as a template names them by number.
std::wstring ClassInTemplate(ControlKind kind)
{
    const std::string_view name = win32::ClassName(kind);
    if (name == "Button")
        return L"#128";
    if (name == "Edit")
        return L"#129";
    if (name == "Static")
        return L"#130";
    if (name == "ComboBox")
        return L"#133";
    return Upper(std::wstring(name.begin(), name.end()));
}

std::wstring Wide(std::string_view cp932)
{
    return Cp932ToWide(cp932);
}

TEST(Resources, ModuleLoads)
{
    ASSERT_NE(Module(), nullptr) << GetLastError();
}

// Every dialog of the program is in the executable as the data says:
// numbers, places, sizes, texts, styles and classes, control by control.
TEST(Resources, DialogsAreTheTemplates)
{
    ASSERT_EQ(res::AllDialogTemplates().size(), 7u);
    for (const DialogTemplate& t : res::AllDialogTemplates()) {
        SCOPED_TRACE("dialog " + std::to_string(t.id));
        EXPECT_EQ(Languages(RT_DIALOG, MAKEINTRESOURCEW(t.id)), std::vector<WORD>{kJapanese});
        const Dialog d = ReadDialog(t.id);
        EXPECT_EQ(d.version, 1);
        EXPECT_EQ(d.signature, 0xFFFF);
        EXPECT_EQ(d.style, t.win32Style);
        EXPECT_EQ(d.exStyle, t.win32ExStyle);
        EXPECT_EQ(d.cx, t.cx);
        EXPECT_EQ(d.cy, t.cy);
        EXPECT_EQ(d.caption, Wide(t.caption));
        EXPECT_EQ(d.font, Wide(t.fontName));
        EXPECT_EQ(d.pointSize, t.pointSize);
        EXPECT_EQ(d.charset, SHIFTJIS_CHARSET);
        ASSERT_EQ(d.controls.size(), t.controls.size());
        for (std::size_t i = 0; i < t.controls.size(); ++i) {
            const ControlTemplate& tc = t.controls[i];
            const Control& c = d.controls[i];
            SCOPED_TRACE("control " + std::to_string(i) + ", id " + std::to_string(tc.id));
            EXPECT_EQ(c.id, tc.id);
            EXPECT_EQ(c.x, tc.x);
            EXPECT_EQ(c.y, tc.y);
            EXPECT_EQ(c.cx, tc.cx);
            EXPECT_EQ(c.cy, tc.cy);
            EXPECT_EQ(c.style, win32::Style(tc));
            EXPECT_EQ(c.exStyle, 0u);
            EXPECT_EQ(c.className, ClassInTemplate(tc.kind));
            EXPECT_EQ(c.text, tc.kind == ControlKind::Icon ? L"#128" : Wide(tc.text));
        }
    }
}

// The exact styles that Pelmor.exe carries, written out as numbers: a
// fault in the mapping from the style bits shows here.
TEST(Resources, ExactWindowStyles)
{
    const struct {
        int dialog;
        DWORD style, exStyle;
    } dialogs[] = {
        {100, 0x80C800C0, 0},       {102, 0x90CA08C0, WS_EX_APPWINDOW}, {129, 0x80C800C0, 0},
        {130, 0x80C800C0, 0},       {132, 0x80C800C0, 0},               {133, 0x80C800C0, 0},
        {134, 0x80C800C0, 0},
    };
    for (const auto& c : dialogs) {
        SCOPED_TRACE(c.dialog);
        const Dialog d = ReadDialog(c.dialog);
        EXPECT_EQ(d.style, c.style);
        EXPECT_EQ(d.exStyle, c.exStyle);
    }

    const Dialog about = ReadDialog(100);
    EXPECT_EQ(about.caption, L"バージョン情報");
    EXPECT_EQ(about.font, L"ＭＳ Ｐゴシック");
    EXPECT_EQ(about.pointSize, 9);
    EXPECT_EQ(about.cx, 191);
    EXPECT_EQ(about.cy, 103);
    std::vector<std::pair<int, DWORD>> aboutControls;
    for (const Control& c : about.controls)
        aboutControls.emplace_back(c.id, c.style);
    const std::vector<std::pair<int, DWORD>> expectedAbout = {
        {1, 0x50030001},    {-1, 0x50000003},   {-1, 0x50020080},  {1020, 0x50020000},
        {-1, 0x50020000},   {-1, 0x50020000},   {1027, 0x50020000},
    };
    EXPECT_EQ(aboutControls, expectedAbout);
    ASSERT_EQ(about.controls.size(), 7u);
    EXPECT_EQ(about.controls[1].className, L"#130");
    EXPECT_EQ(about.controls[1].text, L"#128");
    EXPECT_EQ(about.controls[2].text, L"ペルモア");

    // The main window's controls of every kind.
    const struct {
        int dialog, control;
        DWORD style;
        const wchar_t* className;
    } controls[] = {
        {102, 1020, 0x50210003, L"#133"},              // drop-down list, vertical scroll bar, tab stop
        {102, 1002, 0x50210142, L"#133"},              // editable, sorted, scrolls sideways
        {102, 1003, 0x50010003, L"#128"},              // auto check box
        {102, 1009, 0x50810080, L"#129"},              // bordered edit that scrolls sideways
        {102, 1014, 0x50B110C4, L"#129"},              // multi-line edit, Return is a line break
        {102, 1015, 0x50030009, L"#128"},              // auto radio button that starts the group
        {102, 1018, 0x50010001, L"#128"},              // default push button
        {102, 1022, 0x50018000, L"#128"},              // flat push button
        {102, 1, 0x48000001, L"#128"},                 // hidden, disabled default button
        {102, 2, 0x40000000, L"#128"},                 // hidden push button
        {102, 1030, 0x5000120C, L"#130"},              // sunken, centred vertically, no word wrap
        {102, 1001, 0x48010029, L"SysDateTimePick32"}, // time format, right-aligned, hidden, disabled
        {102, 1000, 0x48010020, L"SysDateTimePick32"}, // short date, right-aligned, hidden, disabled
        {102, 1019, 0x40200102, L"#133"},              // hidden sorted editable combo box
        {129, 1023, 0x50818005, L"SysListView32"},     // report, single selection, fixed headers, border
        {130, 1028, 0x50810080, L"#129"},
        {132, 1034, 0x50010003, L"#128"},
        {133, 1032, 0x50810080, L"#129"},
        {134, 1040, 0x50810080, L"#129"},
        {134, 1041, 0x50818005, L"SysListView32"},
        {134, 1042, 0x50B118C4, L"#129"},              // read-only multi-line edit
        {134, 1045, 0x50000080, L"#130"},
    };
    for (const auto& c : controls) {
        SCOPED_TRACE(std::to_string(c.dialog) + "/" + std::to_string(c.control));
        const Dialog d = ReadDialog(c.dialog);
        const Control* found = nullptr;
        for (const Control& control : d.controls)
            if (control.id == c.control)
                found = &control;
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->style, c.style);
        EXPECT_EQ(found->className, Upper(c.className));
    }
}

// String `id` as the string table resource holds it: block id / 16 + 1,
// sixteen counted strings.
std::wstring StoredString(int id)
{
    const std::vector<unsigned char> bytes =
        ResourceBytes(RT_STRING, MAKEINTRESOURCEW(id / 16 + 1), kJapanese);
    Reader r(bytes);
    std::wstring text;
    for (int i = 0; i <= id % 16; ++i) {
        const WORD length = r.Next<WORD>();
        text.clear();
        for (WORD j = 0; j < length; ++j)
            text += static_cast<wchar_t>(r.Next<WORD>());
    }
    return text;
}

TEST(Resources, StringTableHoldsEveryString)
{
    ASSERT_FALSE(res::AllStrings().empty());
    for (const res::StringEntry& entry : res::AllStrings()) {
        SCOPED_TRACE(entry.id);
        EXPECT_EQ(StoredString(entry.id), Wide(entry.text));
    }
    // Written out: the "%1" filler and the mnemonic stay as they are.
    EXPECT_EQ(StoredString(1400), L"%1 を保存できませんでした");
    EXPECT_EQ(StoredString(101), L"ペルモアのバージョン情報(&A)...");
    EXPECT_EQ(StoredString(1500), L"送信控え(&H)...");
    // A number the table does not have stays empty.
    EXPECT_EQ(StoredString(1402), L"");
    EXPECT_EQ(StoredString(1503), L"");
}

TEST(Resources, IconGroupHasSixBitmapsInTheirOrder)
{
    const std::vector<unsigned char> group = ResourceBytes(RT_GROUP_ICON, MAKEINTRESOURCEW(kProgramIconId), kJapanese);
    ASSERT_FALSE(group.empty());
    Reader r(group);
    EXPECT_EQ(r.Next<WORD>(), 0);
    EXPECT_EQ(r.Next<WORD>(), 1); // icons, not cursors
    const WORD count = r.Next<WORD>();
    std::vector<int> sizes;
    for (WORD i = 0; i < count; ++i) {
        const int width = r.Next<BYTE>();
        const int height = r.Next<BYTE>();
        r.Next<BYTE>(); // colour count
        r.Next<BYTE>();
        r.Next<WORD>(); // planes
        const int bits = r.Next<WORD>();
        const DWORD bytes = r.Next<DWORD>();
        const WORD iconId = r.Next<WORD>();
        const int size = width == 0 ? 256 : width;
        sizes.push_back(size);
        SCOPED_TRACE(size);
        EXPECT_EQ(height == 0 ? 256 : height, size);
        EXPECT_EQ(bits, 8);

        // The image itself: an uncompressed 8-bit DIB (a BITMAPINFOHEADER,
        // not a PNG), twice as high as wide for its mask, 256 colours.
        const std::vector<unsigned char> image = ResourceBytes(RT_ICON, MAKEINTRESOURCEW(iconId), kJapanese);
        ASSERT_EQ(image.size(), bytes);
        ASSERT_GE(image.size(), sizeof(BITMAPINFOHEADER));
        BITMAPINFOHEADER header;
        std::memcpy(&header, image.data(), sizeof header);
        EXPECT_EQ(header.biSize, sizeof header);
        EXPECT_EQ(header.biWidth, size);
        EXPECT_EQ(header.biHeight, 2 * size);
        EXPECT_EQ(header.biBitCount, 8);
        EXPECT_EQ(header.biCompression, static_cast<DWORD>(BI_RGB));
        EXPECT_TRUE(header.biClrUsed == 0 || header.biClrUsed == 256) << header.biClrUsed;
        // The loader makes an icon of it.
        const HICON icon = static_cast<HICON>(
            LoadImageW(Module(), MAKEINTRESOURCEW(kProgramIconId), IMAGE_ICON, size, size, 0));
        EXPECT_NE(icon, nullptr);
        if (icon)
            DestroyIcon(icon);
    }
    EXPECT_EQ(sizes, (std::vector<int>{32, 64, 16, 48, 256, 128}));
}

TEST(Resources, ManifestAsksForCommonControls6AsInvoker)
{
    EXPECT_EQ(Languages(RT_MANIFEST, MAKEINTRESOURCEW(1)), std::vector<WORD>{kEnglishUs});
    const std::vector<unsigned char> bytes = ResourceBytes(RT_MANIFEST, MAKEINTRESOURCEW(1), kEnglishUs);
    const std::string text(bytes.begin(), bytes.end());
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.find('\0'), std::string::npos);
    EXPECT_EQ(text.rfind("<?xml ", 0), 0u);
    for (const char* piece :
         {"<dependency>", "<dependentAssembly>",
          R"(<assemblyIdentity type="win32" name="Microsoft.Windows.Common-Controls" version="6.0.0.0" )"
          R"(processorArchitecture="X86" publicKeyToken="6595b64144ccf1df" language="*"/>)",
          R"(<requestedExecutionLevel level="asInvoker" uiAccess="false"/>)", "</assembly>"}) {
        EXPECT_NE(text.find(piece), std::string::npos) << piece;
    }
    // One manifest only: none added by the tool chain beside ours.
    std::vector<std::wstring> names;
    EnumResourceNamesW(Module(), RT_MANIFEST, AddName, reinterpret_cast<LONG_PTR>(&names));
    EXPECT_EQ(names, std::vector<std::wstring>{L"#1"});
}

// Per-monitor aware where Windows knows it (10, 1703 and later), aware of
// the primary screen's scale before then: never stretched as a bitmap.
TEST(Resources, ManifestDeclaresTheDisplayScaleAwareness)
{
    const std::vector<unsigned char> bytes = ResourceBytes(RT_MANIFEST, MAKEINTRESOURCEW(1), kEnglishUs);
    const std::string text(bytes.begin(), bytes.end());
    const std::string settings = R"(<application xmlns="urn:schemas-microsoft-com:asm.v3">)"
                                 "\n    <windowsSettings>\n"
                                 R"(      <dpiAware xmlns="http://schemas.microsoft.com/SMI/2005/WindowsSettings">)"
                                 "true</dpiAware>\n"
                                 R"(      <dpiAwareness xmlns="http://schemas.microsoft.com/SMI/2016/WindowsSettings">)"
                                 "PerMonitorV2</dpiAwareness>\n"
                                 "    </windowsSettings>\n  </application>";
    EXPECT_NE(text.find(settings), std::string::npos) << text;
}

std::wstring VersionString(const std::vector<unsigned char>& info, const std::wstring& key)
{
    void* value = nullptr;
    UINT length = 0;
    const std::wstring path = L"\\StringFileInfo\\041104b0\\" + key;
    if (!VerQueryValueW(info.data(), path.c_str(), &value, &length) || !value)
        return L"(none)";
    return std::wstring(static_cast<const wchar_t*>(value), length ? length - 1 : 0);
}

TEST(Resources, VersionBlock)
{
    EXPECT_EQ(Languages(RT_VERSION, MAKEINTRESOURCEW(1)), std::vector<WORD>{kJapanese});
    const DWORD size = GetFileVersionInfoSizeW(ModulePath().c_str(), nullptr);
    ASSERT_GT(size, 0u) << GetLastError();
    std::vector<unsigned char> info(size);
    ASSERT_TRUE(GetFileVersionInfoW(ModulePath().c_str(), 0, size, info.data()));

    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueW(info.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
    ASSERT_EQ(length, sizeof *fixed);
    EXPECT_EQ(fixed->dwSignature, 0xFEEF04BDu);
    EXPECT_EQ(fixed->dwFileVersionMS, 0x00010002u);
    EXPECT_EQ(fixed->dwFileVersionLS, 0x00020000u);
    EXPECT_EQ(fixed->dwProductVersionMS, 0x00010002u);
    EXPECT_EQ(fixed->dwProductVersionLS, 0x00020000u);
    EXPECT_EQ(fixed->dwFileFlagsMask, 0x3Fu);
    EXPECT_EQ(fixed->dwFileFlags, 0u);
    EXPECT_EQ(fixed->dwFileOS, 0x4u); // 32-bit Windows (VOS__WINDOWS32)
    EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_APP));

    const struct {
        const wchar_t* key;
        const wchar_t* value;
    } strings[] = {
        {L"FileDescription", L"ペルモア"},
        {L"ProductName", L"ペルモア"},
        {L"InternalName", L"Pelmor"},
        {L"OriginalFilename", L"Pelmor.EXE"},
        {L"FileVersion", L"1, 2, 2, 0"},
        {L"ProductVersion", L"1, 2, 2, 0"},
        {L"CompanyName", L"ペルモア開発チーム"},
        {L"LegalCopyright", L"Copyright (C) 2026 The Pelmor developers"},
    };
    for (const auto& s : strings)
        EXPECT_EQ(VersionString(info, s.key), s.value) << s.key;

    WORD* translation = nullptr;
    ASSERT_TRUE(VerQueryValueW(info.data(), L"\\VarFileInfo\\Translation", reinterpret_cast<void**>(&translation),
                               &length));
    ASSERT_EQ(length, 4u);
    EXPECT_EQ(translation[0], 0x0411);
    EXPECT_EQ(translation[1], 0x04B0);
}

} // namespace
} // namespace pelmor
