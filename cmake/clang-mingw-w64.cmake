# clang for a MinGW-w64 target, the second compiler of the Windows builds: included by
# clang-mingw-w64-i686.cmake and clang-mingw-w64-x86_64.cmake, which set VELMORA_MINGW_TRIPLE.
# It uses the same C++ library and runtime as the GCC builds (Debian's g++-mingw-w64 packages,
# POSIX threads flavour), the MinGW-w64 binutils' resource compiler, and lld to link.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_C_COMPILER clang)
set(CMAKE_CXX_COMPILER clang++)
set(CMAKE_C_COMPILER_TARGET ${VELMORA_MINGW_TRIPLE})
set(CMAKE_CXX_COMPILER_TARGET ${VELMORA_MINGW_TRIPLE})
set(CMAKE_RC_COMPILER ${VELMORA_MINGW_TRIPLE}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${VELMORA_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)

# clang finds a GCC installation by its version folder, and Debian names it after the thread
# model too (12-posix), which clang does not read: the C++ library's headers and archives are
# named here.
file(GLOB VELMORA_MINGW_GCC_DIR LIST_DIRECTORIES true
     /usr/lib/gcc/${VELMORA_MINGW_TRIPLE}/*-posix)
if(NOT VELMORA_MINGW_GCC_DIR)
  message(FATAL_ERROR "no /usr/lib/gcc/${VELMORA_MINGW_TRIPLE}/*-posix: "
                      "install g++-mingw-w64-*-posix")
endif()
list(SORT VELMORA_MINGW_GCC_DIR COMPARE NATURAL)
list(GET VELMORA_MINGW_GCC_DIR -1 VELMORA_MINGW_GCC_DIR)
set(VELMORA_CXX_HEADERS ${VELMORA_MINGW_GCC_DIR}/include/c++)
set(VELMORA_CXX_LIBRARY_FLAGS "-isystem ${VELMORA_CXX_HEADERS} \
-isystem ${VELMORA_CXX_HEADERS}/${VELMORA_MINGW_TRIPLE} -isystem ${VELMORA_CXX_HEADERS}/backward")
set(CMAKE_C_FLAGS_INIT "${VELMORA_ARCH_FLAGS}")
set(CMAKE_CXX_FLAGS_INIT "${VELMORA_ARCH_FLAGS} ${VELMORA_CXX_LIBRARY_FLAGS}")
# -pthread: the POSIX-threads C++ library calls winpthreads, which g++-posix links by itself.
# lld links: the MinGW-w64 ld warns of every C++ library section that clang and GCC emit in
# different sizes (type names), and lld keeps one of them without a word.
set(CMAKE_EXE_LINKER_FLAGS_INIT
    "-fuse-ld=lld -L${VELMORA_MINGW_GCC_DIR} -pthread -static -static-libgcc -static-libstdc++")
