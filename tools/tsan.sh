#!/usr/bin/env bash
# Runs the Data window's tests (tests/datawindow), the main window's keys beside the
# stand-in Data thread (tests/app) and the random command sequences
# (tests/sequences), whose stand-in Data thread works beside the main thread, under
# ThreadSanitizer:
#
#     tools/tsan.sh
#
# Builds them alone with -fsanitize=thread into build/tsan (or $SORVEX_TSAN_BUILD).
# Exits non-zero when a test fails or ThreadSanitizer reports anything: the first
# report ends the run with exit code 66.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${SORVEX_TSAN_BUILD:-$here/build/tsan}
programs=(datawindow_tests app_tests sequences_tests)

cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_CXX_FLAGS="-fsanitize=thread" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=thread" >/dev/null
cmake --build "$build" -j"$(nproc)" --target "${programs[@]}" >/dev/null
for program in "${programs[@]}"; do
  TSAN_OPTIONS="halt_on_error=1 exitcode=66 ${TSAN_OPTIONS:-}" "$build/tests/$program" --gtest_brief=1
done
