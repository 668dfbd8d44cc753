#!/usr/bin/env bash
# The unit tests of one MinGW build (velmora_tests.exe: the portable tests and tests/win/) under
# wine, as a Windows of one language, in a fresh copy of its template prefix and on a screen
# (some tests make real windows). GoogleTest's exit code is the result.
#   bash tests/win/run_tests.sh BUILD_DIR LANG    e.g. build/win32 cs_CZ.UTF-8 (a Czech Windows:
#                                                 code page 1250, decimal comma) or C.UTF-8
source "$(dirname "$0")/../e2e/lib.sh"
build=$(realpath "$1")
e2e_begin "unit-$(basename "$build")-${2%%.*}" "$2"
cd "$build" || exit 1
timeout 600 "$WINE64" tests/velmora_tests.exe --gtest_brief=1
