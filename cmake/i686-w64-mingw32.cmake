# Cross-builds Pelmor.exe and its tests for 32-bit Windows with mingw-w64.
# The -posix compilers: their libstdc++ has std::thread and std::mutex.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)

set(PELMOR_MINGW_PREFIX i686-w64-mingw32)
set(CMAKE_C_COMPILER ${PELMOR_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${PELMOR_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${PELMOR_MINGW_PREFIX}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${PELMOR_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Wide-character Windows functions only; Windows 7 (0x0601) or later.
# std::min and std::max stay usable next to <windows.h>. time_t has 64
# bits (__MINGW_USE_VC2005_COMPAT), so dates after 2038 work.
set(CMAKE_CXX_FLAGS_INIT "-DUNICODE -D_UNICODE -DNOMINMAX -DWIN32_LEAN_AND_MEAN -D_WIN32_WINNT=0x0601 -DWINVER=0x0601 -D__MINGW_USE_VC2005_COMPAT")
set(CMAKE_C_FLAGS_INIT "${CMAKE_CXX_FLAGS_INIT}")

# Every .exe runs alone: the GCC runtime, the C++ library and winpthread
# are linked in rather than looked for as DLLs beside it.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
