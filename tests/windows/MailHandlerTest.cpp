// The mail URL through the real shell into a mail program's command line.
// The shell puts the URL in place of "%1" in the handler's command, as it
// is; a mail program registered like Outlook ("OUTLOOK.EXE" -c IPM.Note /m
// "%1") must get it as one argument, whatever the caller name and the memo
// hold: a quote in them would end the argument there, and the rest would
// become options of the mail program's own (Outlook's /a attaches a file).

#include "MailUrlParts.h"
#include "TestFiles.h"
#include "memo/MailUrl.h"
#include "memo/MemoText.h"
#include "platform/UrlOpener.h"
#include "platform/win32/WideText.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>
#include <windows.h>

#include <shlwapi.h>

namespace pelmor {
namespace {

constexpr wchar_t kCommandKey[] = L"mailto\\shell\\open\\command";
constexpr wchar_t kRecordVariable[] = L"PELMOR_MAIL_HANDLER_RECORD";

// `command` as the mail program of mailto: while the object lives, in the
// classes root that the shell reads (under Wine 8 the machine's classes: a
// command in the user's own Software\Classes is not seen there); then the
// command that was there before is put back, or the class is removed again
// when there was none.
class MailHandlerRegistration {
public:
    explicit MailHandlerRegistration(const std::wstring& command)
    {
        HKEY existing = nullptr;
        classWasThere_ = RegOpenKeyExW(HKEY_CLASSES_ROOT, L"mailto", 0, KEY_READ, &existing) == ERROR_SUCCESS;
        if (classWasThere_)
            RegCloseKey(existing);
        if (RegCreateKeyExW(HKEY_CLASSES_ROOT, kCommandKey, 0, nullptr, 0, KEY_QUERY_VALUE | KEY_SET_VALUE, nullptr,
                            &key_, nullptr) != ERROR_SUCCESS) {
            key_ = nullptr;
            return;
        }
        DWORD bytes = 0;
        if (RegQueryValueExW(key_, nullptr, nullptr, &previousType_, nullptr, &bytes) == ERROR_SUCCESS) {
            previous_.resize(bytes);
            hadPrevious_ = RegQueryValueExW(key_, nullptr, nullptr, &previousType_, previous_.data(), &bytes) ==
                           ERROR_SUCCESS;
            previous_.resize(bytes);
        }
        const auto* data = reinterpret_cast<const BYTE*>(command.c_str());
        registered_ = RegSetValueExW(key_, nullptr, 0, REG_SZ, data,
                                     static_cast<DWORD>((command.size() + 1) * sizeof(wchar_t))) == ERROR_SUCCESS;
    }
    ~MailHandlerRegistration()
    {
        if (!key_)
            return;
        if (hadPrevious_)
            RegSetValueExW(key_, nullptr, 0, previousType_, previous_.data(), static_cast<DWORD>(previous_.size()));
        else
            RegDeleteValueW(key_, nullptr);
        RegCloseKey(key_);
        if (!classWasThere_) {
            RegDeleteTreeW(HKEY_CLASSES_ROOT, L"mailto");
            RegDeleteKeyW(HKEY_CLASSES_ROOT, L"mailto");
        }
    }
    MailHandlerRegistration(const MailHandlerRegistration&) = delete;
    MailHandlerRegistration& operator=(const MailHandlerRegistration&) = delete;

    bool Registered() const { return registered_; }

private:
    HKEY key_ = nullptr;
    bool classWasThere_ = false;
    bool hadPrevious_ = false;
    DWORD previousType_ = REG_SZ;
    std::vector<BYTE> previous_;
    bool registered_ = false;
};

// The command that the shell runs for mailto: now.
std::wstring MailCommand()
{
    wchar_t command[2048];
    DWORD length = static_cast<DWORD>(std::size(command));
    if (AssocQueryStringW(ASSOCF_NONE, ASSOCSTR_COMMAND, L"mailto", L"open", command, &length) != S_OK)
        return {};
    return command;
}

// The probe's arguments, once its record is there (within `seconds`).
std::vector<std::wstring> WaitForArguments(const std::filesystem::path& record, double seconds)
{
    const double deadline = test::MonotonicSeconds() + seconds;
    while (!std::filesystem::exists(record) && test::MonotonicSeconds() < deadline)
        Sleep(10);
    std::ifstream in(record, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::vector<std::wstring> arguments;
    std::wstring argument;
    for (std::size_t at = 0; at + 1 < bytes.size(); at += 2) {
        const auto unit = static_cast<wchar_t>(static_cast<unsigned char>(bytes[at]) |
                                               static_cast<unsigned char>(bytes[at + 1]) << 8);
        if (unit != L'\0') {
            argument += unit;
            continue;
        }
        arguments.push_back(argument);
        argument.clear();
    }
    return arguments;
}

std::string WideToCp932(const std::wstring& wide)
{
    const int size = WideCharToMultiByte(932, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr,
                                         nullptr);
    std::string out(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(932, 0, wide.data(), static_cast<int>(wide.size()), out.data(), size, nullptr, nullptr);
    return out;
}

TEST(MailHandler, AnOutlookStyleHandlerGetsTheWholeUrlAsOneArgument)
{
    std::wstring probe(MAX_PATH, L'\0');
    probe.resize(GetFullPathNameW(Cp932ToWide(MAIL_HANDLER_PROBE).c_str(), MAX_PATH, probe.data(), nullptr));
    ASSERT_FALSE(probe.empty());
    const std::wstring command = L"\"" + probe + L"\" -c IPM.Note /m \"%1\"";
    MailHandlerRegistration registration(command);
    ASSERT_TRUE(registration.Registered());
    // Nothing is opened unless the shell would start the probe.
    ASSERT_EQ(MailCommand(), command);

    const test::TempDir dir;
    const std::filesystem::path record = dir / "arguments";
    ASSERT_TRUE(SetEnvironmentVariableW(kRecordVariable, record.c_str()));

    MemoForm form;
    form.CallerName = "x\" /a \"C:\\evil.txt";
    form.PhoneCalled = 1;
    form.MatterText = "He said \"call me\" at 5";
    form.StampText = "　2024/05/01　09:30:15";
    form.DestIndex = 0;
    DestTable destList;
    destList.Entries[0] = {"本社", "boss@example.com"};
    destList.Count = 1;
    const std::string memo = ComposeMemoText(form);
    const std::string url = MailUrl(form.CallerName, form.DestIndex, memo, destList);

    int failures = 0;
    ShellUrlOpener(nullptr).Open(url, [&] { ++failures; });
    EXPECT_EQ(failures, 0);
    const std::vector<std::wstring> arguments = WaitForArguments(record, 10);
    SetEnvironmentVariableW(kRecordVariable, nullptr);

    ASSERT_EQ(arguments, (std::vector<std::wstring>{probe, L"-c", L"IPM.Note", L"/m", Cp932ToWide(url)}));
    EXPECT_EQ(WideToCp932(arguments[4]), url);
    EXPECT_EQ(test::SplitMailUrl(WideToCp932(arguments[4])),
              (test::MailUrlParts{"boss@example.com",
                                  {{"Subject", "【ペルモア】" + form.CallerName + "様より"}, {"body", memo}}}));
}

} // namespace
} // namespace pelmor
