# The tests that run the Windows builds under wine, registered in the native build tree beside
# the native unit tests, so that one ctest lists, filters and reruns every test:
#   unit.win64.cs_CZ ...   the MinGW unit tests of each build under a Czech and an English wine
#   release.NAME           tests/release/NAME_test.sh: the shipped file, the zip, its version
#   e2e.NAME               tests/e2e/NAME_test.sh against the shipped 32-bit program
#   stress.NAME            the quick size of each case of `tools/stress --quick` (64-bit build;
#                          the power cuts on the 32-bit quick-saving build), and the count's
#                          long runs at a size CI takes (label stress-long)
# Labels: unit, win, release, shipped, e2e (two-monitors: those on the two-monitor screen),
# stress-quick, stress-long. A test passes or fails by its exit code.
#
# The tests that need a screen share one Xvfb screen (the fixture "screen") and take turns on it
# and its mouse (RESOURCE_LOCK screen), so `ctest -j2` runs only the others beside them. Each
# wine prefix is a copy of a template made once per language (the fixtures "prefix.cs_CZ",
# "prefix.C"); a test that uses a template locks it, since the shipped file's check runs the
# probe in one. Each test asks only for the built files it runs (the fixtures "built.NAME"), so
# one test runs once those files are built.

find_program(VELMORA_BASH bash REQUIRED)
set(VELMORA_SCREEN_FILE ${CMAKE_BINARY_DIR}/wine-tests/screen)
set(VELMORA_WINE_TEST_ENV
  E2E_PROGRAM=${VELMORA_WIN32_DIR}/velmora.exe
  RELEASE_PROGRAM=${VELMORA_WIN32_DIR}/velmora.exe
  E2E_BUILD=${VELMORA_WIN64_DIR}
  E2E_SCREEN_FILE=${VELMORA_SCREEN_FILE})

# velmora_wine_test(NAME SCRIPT [ARGS...] LABELS ... [SCREEN] [PREFIXES cs_CZ C]
#                   [BUILT file ...] [FIXTURES ...] [ENVIRONMENT ...] [TIMEOUT seconds])
# BUILT names the built files the test runs (see "The built files" below).
function(velmora_wine_test name script)
  cmake_parse_arguments(PARSE_ARGV 2 T "SCREEN" "TIMEOUT"
                        "ARGS;LABELS;PREFIXES;BUILT;FIXTURES;ENVIRONMENT")
  set(fixtures ${T_FIXTURES})
  foreach(file IN LISTS T_BUILT)
    list(APPEND fixtures built.${file})
  endforeach()
  set(locks "")
  if(T_SCREEN)
    list(APPEND fixtures screen)
    list(APPEND locks screen)
  endif()
  foreach(lang IN LISTS T_PREFIXES)
    list(APPEND fixtures prefix.${lang})
    list(APPEND locks prefix.${lang})
  endforeach()
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 600)
  endif()
  add_test(NAME ${name} COMMAND ${VELMORA_BASH} ${CMAKE_SOURCE_DIR}/${script} ${T_ARGS}
           WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
  set_tests_properties(${name} PROPERTIES
    LABELS "${T_LABELS}" TIMEOUT ${T_TIMEOUT}
    ENVIRONMENT "${VELMORA_WINE_TEST_ENV};${T_ENVIRONMENT}")
  if(fixtures)
    set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED "${fixtures}")
  endif()
  if(locks)
    set_tests_properties(${name} PROPERTIES RESOURCE_LOCK "${locks}")
  endif()
endfunction()

# The built files, each a fixture: its setup fails at once, naming the file, when it is not
# there (a native-only build tree says so instead of failing each test slowly). A test asks
# only for the files it runs, so one end-to-end test needs the shipped program and the probe
# built, not every build (see the README, "Tests"):
#   built.program    the shipped program, win32/velmora.exe
#   built.probe      the test probe, win64/velmora_probe.exe
#   built.win64      the 64-bit program, which the stress cases and the shipped file's check run
#   built.quicksave  the 32-bit program that saves every second (the shipped program's code)
#   built.quicksave64  the 64-bit program that saves every second, for the long power-cut run
#   built.unit.BUILD the unit tests of one build (win64, win32, win64-clang, win32-clang)
function(velmora_built_file name file)
  velmora_wine_test(setup.built.${name} tests/e2e/fixture.sh ARGS builds ${file} TIMEOUT 30)
  set_tests_properties(setup.built.${name} PROPERTIES FIXTURES_SETUP built.${name})
endfunction()
velmora_built_file(program ${VELMORA_WIN32_DIR}/velmora.exe)
velmora_built_file(probe ${VELMORA_WIN64_DIR}/velmora_probe.exe)
velmora_built_file(win64 ${VELMORA_WIN64_DIR}/velmora.exe)
velmora_built_file(quicksave ${VELMORA_WIN32_DIR}/velmora_quicksave.exe)
velmora_built_file(quicksave64 ${VELMORA_WIN64_DIR}/velmora_quicksave.exe)
# The screen is started before and ended after the tests that need it; the
# template prefixes stay in build/e2e for the next run (a new one takes wine half a minute).
velmora_wine_test(setup.screen tests/e2e/fixture.sh ARGS screen-start ${VELMORA_SCREEN_FILE}
                  TIMEOUT 60)
velmora_wine_test(cleanup.screen tests/e2e/fixture.sh ARGS screen-stop ${VELMORA_SCREEN_FILE}
                  TIMEOUT 60)
set_tests_properties(setup.screen PROPERTIES FIXTURES_SETUP screen)
set_tests_properties(cleanup.screen PROPERTIES FIXTURES_CLEANUP screen)
foreach(lang cs_CZ C)
  velmora_wine_test(setup.prefix.${lang} tests/e2e/fixture.sh ARGS prefix ${lang}.UTF-8 TIMEOUT 300)
  set_tests_properties(setup.prefix.${lang} PROPERTIES FIXTURES_SETUP prefix.${lang})
endforeach()

# Both targets, as the shipped program's target checks structure sizes, the window hook and the
# doubles' rounding without the x87 unit in 32 bits too; and both compilers, when the clang
# builds are named: the same tests built by clang must pass the same way.
set(unit_builds win64 ${VELMORA_WIN64_DIR} win32 ${VELMORA_WIN32_DIR})
if(VELMORA_WIN64_CLANG_DIR AND VELMORA_WIN32_CLANG_DIR)
  list(APPEND unit_builds win64-clang ${VELMORA_WIN64_CLANG_DIR}
                          win32-clang ${VELMORA_WIN32_CLANG_DIR})
endif()
while(unit_builds)
  list(POP_FRONT unit_builds build dir)
  velmora_built_file(unit.${build} ${dir}/tests/velmora_tests.exe)
  foreach(lang cs_CZ C)
    velmora_wine_test(unit.${build}.${lang} tests/win/run_tests.sh ARGS ${dir} ${lang}.UTF-8
                      LABELS unit win SCREEN PREFIXES ${lang} BUILT unit.${build})
  endforeach()
endwhile()

velmora_wine_test(release.shipped_file tests/release/shipped_file_test.sh
                  LABELS release shipped PREFIXES C BUILT program win64 probe TIMEOUT 120)

# The language a script's wine speaks: Czech unless it names the English one.
function(velmora_script_prefixes script out)
  file(STRINGS ${script} english REGEX "C\\.UTF-8")
  if(english)
    set(${out} cs_CZ C PARENT_SCOPE)
  else()
    set(${out} cs_CZ PARENT_SCOPE)
  endif()
endfunction()

# The built files a script runs: the probe, and `program` (the shipped one for an end-to-end
# script, the 64-bit one for a stress case) unless the script runs a quick-saving build instead
# (the 64-bit one where it names $E2E_BUILD's, else the 32-bit one); the 64-bit test build too
# where a script runs it for its counts.
function(velmora_script_built script program out)
  file(STRINGS ${script} quicksave64 REGEX "^E2E_PROGRAM=.*\\$E2E_BUILD/velmora_quicksave")
  file(STRINGS ${script} quicksave REGEX "^E2E_PROGRAM=.*velmora_quicksave")
  file(STRINGS ${script} testbuild REGEX "^E2E_PROGRAM=\\$E2E_BUILD/velmora\\.exe")
  if(quicksave64)
    set(built quicksave64 probe)
  elseif(quicksave)
    set(built quicksave probe)
  else()
    set(built ${program} probe)
  endif()
  if(testbuild)
    list(APPEND built win64)
  endif()
  list(REMOVE_DUPLICATES built)
  set(${out} ${built} PARENT_SCOPE)
endfunction()

# A script on the two-monitor screen (it sources tests/e2e/two_monitors.sh) starts that screen
# itself, and takes its turn with the others all the same: one end-to-end test at a time.
file(GLOB e2e_scripts CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/e2e/*_test.sh)
foreach(script IN LISTS e2e_scripts)
  get_filename_component(file ${script} NAME)
  string(REGEX REPLACE "_test\\.sh$" "" name ${file})
  velmora_script_prefixes(${script} prefixes)
  velmora_script_built(${script} program built)
  file(STRINGS ${script} two_monitors REGEX "^source .*/two_monitors\\.sh\"$")
  set(labels e2e)
  if(two_monitors)
    list(APPEND labels two-monitors)
  endif()
  velmora_wine_test(e2e.${name} tests/e2e/${file} LABELS ${labels} SCREEN PREFIXES ${prefixes}
                    BUILT ${built})
endforeach()

# The release: tools/package in two folders compared byte for byte, which leaves the zip in
# build/dist (the fixture "zip" of the tests that start the zip's program and sign it); the
# version resource.
# The package builds the program twice on both cores: alone, so that it holds up no timed step.
velmora_wine_test(release.package tests/release/package_test.sh LABELS release TIMEOUT 900)
set_tests_properties(release.package PROPERTIES FIXTURES_SETUP zip RUN_SERIAL TRUE)
velmora_wine_test(release.version_resource tests/release/version_resource_test.sh
                  LABELS release SCREEN PREFIXES cs_CZ BUILT program probe)
velmora_wine_test(release.shipped_zip tests/release/shipped_zip_test.sh
                  LABELS release SCREEN PREFIXES cs_CZ BUILT probe FIXTURES zip)
# Signing with a throwaway certificate, checked against the unsigned zip, which leaves the signed
# zip in build/dist-signed (the fixture "signed_zip"); its program started as the unsigned one.
velmora_wine_test(release.signed_package tests/release/signed_package_test.sh
                  LABELS release FIXTURES zip TIMEOUT 900)
set_tests_properties(release.signed_package PROPERTIES FIXTURES_SETUP signed_zip RUN_SERIAL TRUE)
velmora_wine_test(release.shipped_signed_zip tests/release/shipped_zip_test.sh ARGS signed
                  LABELS release SCREEN PREFIXES cs_CZ BUILT probe FIXTURES signed_zip)
# Each release script needs its own fixtures, so they are named above; one not named stops here.
file(GLOB release_scripts CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/release/*_test.sh)
foreach(script IN LISTS release_scripts)
  get_filename_component(file ${script} NAME)
  string(REGEX REPLACE "_test\\.sh$" "" name ${file})
  if(NOT TEST release.${name})
    message(FATAL_ERROR "tests/release/${file} is not registered: add it to ${CMAKE_CURRENT_LIST_FILE}")
  endif()
endforeach()

# The quick subset of tools/stress, as that tool lists it. The cases need root (chattr +i, mount).
# The power cuts run on the 32-bit quick-saving build here, a few cuts each at most one period
# behind on the shipped program's code: the 60 cuts below and tools/stress run the 64-bit one.
execute_process(COMMAND ${VELMORA_BASH} ${CMAKE_SOURCE_DIR}/tools/stress --list-quick
                OUTPUT_VARIABLE stress_scripts OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/stress)
string(REPLACE "\n" ";" stress_scripts "${stress_scripts}")
foreach(script IN LISTS stress_scripts)
  get_filename_component(name ${script} NAME_WE)
  velmora_script_prefixes(${CMAKE_SOURCE_DIR}/${script} prefixes)
  velmora_script_built(${CMAKE_SOURCE_DIR}/${script} win64 built)
  set(environment STRESS_QUICK=1)
  if(name STREQUAL "power_cut")
    set(built quicksave probe)
    list(APPEND environment STRESS_PROGRAM=${VELMORA_WIN32_DIR}/velmora_quicksave.exe)
  endif()
  velmora_wine_test(stress.${name} ${script} LABELS stress-quick SCREEN PREFIXES ${prefixes}
                    BUILT ${built} ENVIRONMENT ${environment} TIMEOUT 900)
endforeach()

# The count's long runs at a size CI's budget takes, so that a change to the count, the tick or
# its schedule that a long run would fail fails CI: a minute of the long run's path on the plain
# screen (a seed of its own, the total exact to the pixel), and the full 60 power cuts, which
# find a file more than one save period behind.
velmora_script_built(${CMAKE_SOURCE_DIR}/tests/stress/long_run.sh win64 built)
velmora_wine_test(stress.long_run_minute tests/stress/long_run.sh LABELS stress-long SCREEN
                  PREFIXES cs_CZ BUILT ${built}
                  ENVIRONMENT STRESS_LONG_SECONDS=60 STRESS_SEED=3838 TIMEOUT 600)
velmora_script_built(${CMAKE_SOURCE_DIR}/tests/stress/power_cut.sh win64 built)
velmora_wine_test(stress.power_cut_60 tests/stress/power_cut.sh LABELS stress-long SCREEN
                  PREFIXES cs_CZ BUILT ${built} ENVIRONMENT STRESS_KILLS=60 TIMEOUT 1200)
