// shell_url_probe LENGTH: hands the shell a mailto: URL of LENGTH UTF-16
// characters, as ShellUrlOpener does, and prints "opened LENGTH" when the
// call returns. shell_url_probe --handler ...: does nothing (a harmless
// mail program for measure-shell-url-limit.sh).

#include <cstdio>
#include <cwchar>
#include <string>
#include <windows.h>

#include <shellapi.h>

int wmain(int argc, wchar_t** argv)
{
    if (argc < 2 || std::wcscmp(argv[1], L"--handler") == 0)
        return 0;
    const std::size_t length = static_cast<std::size_t>(_wtoi(argv[1]));
    std::wstring url = L"mailto:to@example.com?Subject=probe&body=";
    url.resize(length < url.size() ? url.size() : length, L'x');
    url.resize(length);
    ShellExecuteW(nullptr, L"open", url.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
    std::printf("opened %u\n", static_cast<unsigned>(length));
    return 0;
}
