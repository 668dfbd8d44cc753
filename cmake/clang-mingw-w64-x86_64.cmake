# 64-bit Windows build with clang.
set(CMAKE_SYSTEM_PROCESSOR AMD64)
set(VELMORA_MINGW_TRIPLE x86_64-w64-mingw32)
set(VELMORA_ARCH_FLAGS "")
include(${CMAKE_CURRENT_LIST_DIR}/clang-mingw-w64.cmake)
