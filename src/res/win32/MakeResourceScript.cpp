// pelmor_resource_script OUTPUT ICON: writes the resource script of
// Pelmor.exe to OUTPUT, its icon group taken from the file ICON.

#include "res/win32/ResourceScript.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: pelmor_resource_script OUTPUT ICON\n");
        return 2;
    }
    const std::string script = pelmor::res::ResourceScript(argv[2]);
    std::FILE* file = std::fopen(argv[1], "wb");
    if (!file)
        return 1;
    const bool written = std::fwrite(script.data(), 1, script.size(), file) == script.size();
    return std::fclose(file) == 0 && written ? 0 : 1;
}
