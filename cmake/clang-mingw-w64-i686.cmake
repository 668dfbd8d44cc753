# 32-bit Windows build with clang: the shipped program's target, from the second compiler.
set(CMAKE_SYSTEM_PROCESSOR x86)
set(VELMORA_MINGW_TRIPLE i686-w64-mingw32)
# SSE2 doubles, as in the GCC build: the x87 unit's 80-bit intermediates would round the
# odometer's arithmetic differently from the 64-bit build.
set(VELMORA_ARCH_FLAGS "-msse2 -mfpmath=sse")
include(${CMAKE_CURRENT_LIST_DIR}/clang-mingw-w64.cmake)
