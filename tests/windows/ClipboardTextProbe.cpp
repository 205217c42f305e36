// clipboard_text_probe: prints the clipboard's text as Windows programs get
// it (CF_TEXT, the system code page's bytes, without the closing NUL), in
// hexadecimal, two digits a byte, so that no console conversion can touch
// a byte. Ends with 1 when the clipboard holds no text or cannot be opened.
// clipboard_text_probe --empty: empties the clipboard.

#include <cstdio>
#include <cstring>
#include <windows.h>

int main(int argc, char** argv)
{
    const bool empty = argc > 1 && std::strcmp(argv[1], "--empty") == 0;
    // Another program may hold the clipboard for a moment.
    bool open = false;
    for (int attempt = 0; attempt < 50 && !open; ++attempt) {
        open = OpenClipboard(nullptr) != 0;
        if (!open)
            Sleep(100);
    }
    if (!open) {
        std::fprintf(stderr, "the clipboard cannot be opened\n");
        return 1;
    }
    if (empty) {
        const bool emptied = EmptyClipboard() != 0;
        CloseClipboard();
        return emptied ? 0 : 1;
    }
    int result = 1;
    if (HANDLE data = GetClipboardData(CF_TEXT)) {
        if (const auto* text = static_cast<const unsigned char*>(GlobalLock(data))) {
            const SIZE_T size = GlobalSize(data);
            for (SIZE_T i = 0; i < size && text[i] != 0; ++i)
                std::printf("%02x", text[i]);
            std::printf("\n");
            GlobalUnlock(data);
            result = 0;
        }
    }
    CloseClipboard();
    if (result != 0)
        std::fprintf(stderr, "the clipboard holds no text\n");
    return result;
}
