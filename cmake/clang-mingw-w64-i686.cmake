# 32-bit Windows build with clang: the shipped program's target, from the second compiler.
# A known limit: clang 14 and GCC disagree on a 32-bit member function that returns an object
# through a hidden pointer: GCC's function takes the pointer off the stack, clang's caller does
# not expect it to. Calls into the C++ library GCC compiled can meet it: C++17 code built for
# size calls the library's own std::string::substr, and the stack comes back 4 bytes off. The
# MinGW-w64 builds compile everything as C++20 (the top CMakeLists.txt), where the string code
# is compiled into each program and no such call is made.
set(CMAKE_SYSTEM_PROCESSOR x86)
set(VELMORA_MINGW_TRIPLE i686-w64-mingw32)
# SSE2 doubles, as in the GCC build: the x87 unit's 80-bit intermediates would round the
# odometer's arithmetic differently from the 64-bit build.
set(VELMORA_ARCH_FLAGS "-msse2 -mfpmath=sse")
include(${CMAKE_CURRENT_LIST_DIR}/clang-mingw-w64.cmake)
