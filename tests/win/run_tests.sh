#!/usr/bin/env bash
# The unit tests of one MinGW build (velmora_tests.exe: the portable tests and tests/win/) under
# wine, as a Windows of one language, in a fresh copy of its template prefix and on a screen
# (some tests make real windows). GoogleTest's exit code is the result; a skipped test fails.
#   bash tests/win/run_tests.sh BUILD_DIR LANG [FILTER]
#     BUILD_DIR  e.g. build/win64 (or build/win32, run emulated)
#     LANG       cs_CZ.UTF-8 (a Czech Windows: code page 1250, decimal comma) or C.UTF-8
#     FILTER     a GoogleTest filter, e.g. 'TrayMenu.*' or 'TrayMenu.*:ControlIds.*'; without it,
#                every test (or the filter in GTEST_FILTER)
source "$(dirname "$0")/../e2e/lib.sh"
build=$(realpath "$1")
filter=()
[ -n "${3:-}" ] && filter=("--gtest_filter=$3")
e2e_begin "unit-$(basename "$build")-${2%%.*}" "$2"
cd "$build" || exit 1
e2e_pe32 tests/velmora_tests.exe && e2e_check_emulation
# A filter that selects no test would pass with nothing run: that is a mistyped name.
timeout 600 "$WINE64" tests/velmora_tests.exe --gtest_brief=1 "${filter[@]}" | tee "$E2E_DIR/gtest.log"
rc=${PIPESTATUS[0]}
if grep -q '^\[==========\] 0 tests from' "$E2E_DIR/gtest.log"; then
  echo "no test matches the filter '${3:-${GTEST_FILTER:-}}'"
  exit 1
fi
# The emulated 32-bit program may crash after a failed assertion, before GoogleTest's summary,
# and wine then exits 0: a run passes only with the summary that says every test passed.
if ! tr -d '\r' <"$E2E_DIR/gtest.log" | grep -q '^\[  PASSED  \] [0-9]* tests\?\.$' ||
   tr -d '\r' <"$E2E_DIR/gtest.log" | grep -q '^\[  FAILED  \]'; then
  echo "GoogleTest did not end with every test passed (exit code $rc)"
  exit 1
fi
# A suite whose set-up fails skips its tests, and the summary still says they passed; no test
# here skips on purpose, so a skip is a failure.
if tr -d '\r' <"$E2E_DIR/gtest.log" | grep -q '^\[  SKIPPED \]'; then
  echo "tests were skipped: a suite's set-up failed (see above)"
  exit 1
fi
exit "$rc"
