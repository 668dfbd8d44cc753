#!/usr/bin/env bash
# long_run in a wine virtual desktop, where the pointer's raw input reaches the program wherever
# the pointer is, as on Windows: the sleeping tick wakes on the input (see long_run.sh).
STRESS_LONG_DESKTOP=1 exec bash "$(dirname "$0")/long_run.sh" "$@"
