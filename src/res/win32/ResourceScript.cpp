#include "res/win32/ResourceScript.h"

#include "framework/DialogTemplate.h"
#include "res/Dialogs.h"
#include "res/MakerInfo.h"
#include "res/ResourceIds.h"
#include "res/StringTable.h"
#include "text/Codec.h"

#include <cstdint>
#include <cstdio>

namespace pelmor::res {
namespace {

constexpr int kDialogFontWeight = 400;
constexpr int kShiftJisCharset = 0x80;

std::string Hex(std::uint32_t value)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "0x%08X", static_cast<unsigned>(value));
    return buffer;
}

// A wide string literal of the UTF-16 form of `utf8`: printable ASCII as
// it is (quote and backslash escaped), everything else as \xNNNN.
std::string WideLiteralOfUtf8(std::string_view utf8)
{
    std::string out = "L\"";
    for (std::size_t at = 0; at < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[at]);
        std::uint32_t code = lead;
        std::size_t length = 1;
        if (lead >= 0xF0)
            code = lead & 0x07, length = 4;
        else if (lead >= 0xE0)
            code = lead & 0x0F, length = 3;
        else if (lead >= 0xC0)
            code = lead & 0x1F, length = 2;
        for (std::size_t i = 1; i < length && at + i < utf8.size(); ++i)
            code = (code << 6) | (static_cast<unsigned char>(utf8[at + i]) & 0x3F);
        at += length;
        const auto unit = [&out](std::uint32_t u) {
            char buffer[8];
            std::snprintf(buffer, sizeof buffer, "\\x%04X", static_cast<unsigned>(u));
            out += buffer;
        };
        if (code == '"')
            out += "\"\"";
        else if (code == '\\')
            out += "\\\\";
        else if (code >= 0x20 && code < 0x7F)
            out += static_cast<char>(code);
        else if (code >= 0x10000) {
            unit(0xD800 + ((code - 0x10000) >> 10));
            unit(0xDC00 + ((code - 0x10000) & 0x3FF));
        } else {
            unit(code);
        }
    }
    return out + "\"";
}

// The same for the program's own code page 932 text.
std::string WideLiteral(std::string_view cp932)
{
    return WideLiteralOfUtf8(Cp932ToUtf8(cp932));
}

std::string Number(int value)
{
    return std::to_string(value);
}

// A template names the predefined classes by their numbers, the common
// controls' by name.
std::string ClassInTemplate(ControlKind kind)
{
    const std::string_view name = win32::ClassName(kind);
    const std::pair<std::string_view, std::string_view> predefined[] = {
        {"Button", "0x0080"}, {"Edit", "0x0081"}, {"Static", "0x0082"}, {"ComboBox", "0x0085"}};
    for (const auto& [className, number] : predefined)
        if (className == name)
            return std::string(number);
    return "\"" + std::string(name) + "\"";
}

void AppendDialog(std::string& out, const DialogTemplate& dialog)
{
    out += Number(dialog.id) + " DIALOGEX 0, 0, " + Number(dialog.cx) + ", " + Number(dialog.cy) + "\n";
    out += "STYLE " + Hex(dialog.win32Style) + "\n";
    out += "EXSTYLE " + Hex(dialog.win32ExStyle) + "\n";
    out += "CAPTION " + WideLiteral(dialog.caption) + "\n";
    out += "FONT " + Number(dialog.pointSize) + ", " + WideLiteral(dialog.fontName) + ", " +
           Number(kDialogFontWeight) + ", 0, " + Hex(kShiftJisCharset) + "\n";
    out += "BEGIN\n";
    for (const ControlTemplate& control : dialog.controls) {
        // The icon control names the program's icon by number.
        const std::string text =
            control.kind == ControlKind::Icon ? Number(kProgramIconId) : WideLiteral(control.text);
        // NOT first: the script's CONTROL statement adds the child and
        // visible styles of its own, and a hidden control has no WS_VISIBLE.
        out += "  CONTROL " + text + ", " + Number(control.id) + ", " + ClassInTemplate(control.kind);
        out += ", NOT " + Hex(win32::kChild | win32::kVisible) + " | " + Hex(win32::Style(control));
        out += ", " + Number(control.x) + ", " + Number(control.y) + ", " + Number(control.cx) + ", " +
               Number(control.cy) + ", " + Hex(win32::ExStyle(control)) + "\n";
    }
    out += "END\n\n";
}

std::string VersionText(std::string_view separator)
{
    std::string out;
    for (int i = 0; i < 4; ++i)
        out += (i ? std::string(separator) : std::string()) + Number(kVersionParts[i]);
    return out;
}

// The assembly's version is the version block's four numbers. The program
// scales itself to each monitor's display scale (PerMonitorV2, Windows 10
// 1703 and later: the dialog manager rescales the dialogs when a window
// moves to a monitor of another scale); older Windows reads dpiAware
// only and scales every window to the primary screen's. Without either,
// Windows would stretch the windows as bitmaps, blurred.
constexpr std::string_view kManifest =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<assembly xmlns="urn:schemas-microsoft-com:asm.v1" manifestVersion="1.0">
  <assemblyIdentity type="win32" name="Pelmor" version=")" PELMOR_VERSION_TEXT(PELMOR_VERSION_MAJOR) "." PELMOR_VERSION_TEXT(
        PELMOR_VERSION_MINOR) "." PELMOR_VERSION_TEXT(PELMOR_VERSION_PATCH) R"(.0" processorArchitecture="X86"/>
  <dependency>
    <dependentAssembly>
      <assemblyIdentity type="win32" name="Microsoft.Windows.Common-Controls" version="6.0.0.0" processorArchitecture="X86" publicKeyToken="6595b64144ccf1df" language="*"/>
    </dependentAssembly>
  </dependency>
  <application xmlns="urn:schemas-microsoft-com:asm.v3">
    <windowsSettings>
      <dpiAware xmlns="http://schemas.microsoft.com/SMI/2005/WindowsSettings">true</dpiAware>
      <dpiAwareness xmlns="http://schemas.microsoft.com/SMI/2016/WindowsSettings">PerMonitorV2</dpiAwareness>
    </windowsSettings>
  </application>
  <trustInfo xmlns="urn:schemas-microsoft-com:asm.v3">
    <security>
      <requestedPrivileges>
        <requestedExecutionLevel level="asInvoker" uiAccess="false"/>
      </requestedPrivileges>
    </security>
  </trustInfo>
</assembly>
)";

// The manifest as a raw resource: its lines as narrow strings, each with
// its line break.
void AppendManifest(std::string& out)
{
    out += "LANGUAGE 0x09, 0x01\n";
    out += "1 24\nBEGIN\n";
    std::size_t at = 0;
    while (at < kManifest.size()) {
        const std::size_t end = kManifest.find('\n', at);
        std::string line(kManifest.substr(at, end - at));
        std::string escaped;
        for (const char c : line)
            escaped += c == '"' ? std::string("\"\"") : std::string(1, c);
        out += "  \"" + escaped + "\\n\"\n";
        at = end + 1;
    }
    out += "END\n\n";
}

void AppendVersion(std::string& out)
{
    const std::string numbers = VersionText(",");
    const std::string text = VersionText(", ");
    // The maker is the notice's last word.
    const std::string_view maker = kNoticeLine1.substr(kNoticeLine1.rfind(' ') + 1);
    out += "LANGUAGE 0x11, 0x01\n";
    out += "1 VERSIONINFO\n";
    out += "FILEVERSION " + numbers + "\nPRODUCTVERSION " + numbers + "\n";
    out += "FILEFLAGSMASK 0x3F\nFILEFLAGS 0x0\nFILEOS 0x4\nFILETYPE 0x1\nFILESUBTYPE 0x0\n";
    out += "BEGIN\n  BLOCK \"StringFileInfo\"\n  BEGIN\n    BLOCK \"041104b0\"\n    BEGIN\n";
    const std::pair<std::string_view, std::string> values[] = {
        {"CompanyName", WideLiteral(maker)},
        {"FileDescription", WideLiteral("ペルモア")},
        {"FileVersion", WideLiteralOfUtf8(text)},
        {"InternalName", WideLiteralOfUtf8("Pelmor")},
        {"LegalCopyright", WideLiteral(kLegalCopyright)},
        {"OriginalFilename", WideLiteralOfUtf8("Pelmor.EXE")},
        {"ProductName", WideLiteral("ペルモア")},
        {"ProductVersion", WideLiteralOfUtf8(text)},
    };
    for (const auto& [key, value] : values)
        out += "      VALUE \"" + std::string(key) + "\", " + value + "\n";
    out += "    END\n  END\n  BLOCK \"VarFileInfo\"\n  BEGIN\n    VALUE \"Translation\", 0x0411, 0x04B0\n  END\nEND\n";
}

} // namespace

std::string ResourceScript(std::string_view iconFile)
{
    std::string out = "// Made by pelmor_resource_script from the program's templates and strings.\n\n";
    out += "LANGUAGE 0x11, 0x01\n\n";
    for (const DialogTemplate& dialog : AllDialogTemplates())
        AppendDialog(out, dialog);
    out += "STRINGTABLE\nBEGIN\n";
    for (const StringEntry& entry : AllStrings())
        out += "  " + Number(entry.id) + ", " + WideLiteral(entry.text) + "\n";
    out += "END\n\n";
    std::string icon;
    for (const char c : iconFile)
        icon += c == '\\' ? std::string("\\\\") : std::string(1, c);
    out += Number(kProgramIconId) + " ICON \"" + icon + "\"\n\n";
    AppendVersion(out);
    out += "\n";
    AppendManifest(out);
    return out;
}

} // namespace pelmor::res
