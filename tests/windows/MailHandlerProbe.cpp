// mail_handler_probe ARG...: a mail program for the shell to start. It
// writes its arguments, as the C runtime splits its command line (its own
// name first), into the file that PELMOR_MAIL_HANDLER_RECORD names: each in
// UTF-16, followed by a NUL. The record is written beside that file and
// then renamed onto it, so that a reader never sees half of it.

#include <string>
#include <windows.h>

int wmain(int argc, wchar_t** argv)
{
    wchar_t record[MAX_PATH];
    const DWORD length = GetEnvironmentVariableW(L"PELMOR_MAIL_HANDLER_RECORD", record, MAX_PATH);
    if (length == 0 || length >= MAX_PATH)
        return 1;
    std::wstring arguments;
    for (int i = 0; i < argc; ++i) {
        arguments += argv[i];
        arguments += L'\0';
    }
    const std::wstring partial = std::wstring(record) + L".part";
    const HANDLE file =
        CreateFileW(partial.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return 1;
    const DWORD bytes = static_cast<DWORD>(arguments.size() * sizeof(wchar_t));
    DWORD written = 0;
    const bool complete = WriteFile(file, arguments.data(), bytes, &written, nullptr) && written == bytes;
    CloseHandle(file);
    if (!complete || !MoveFileExW(partial.c_str(), record, MOVEFILE_REPLACE_EXISTING))
        return 1;
    return 0;
}
