#!/usr/bin/env bash
# Builds everything and runs every test: the native engine and command tests,
# and the Windows build (cross-compiled with mingw-w64).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
cd "$here"
tools/install-packages.sh

jobs=$(nproc)
cmake -S . -B build/native -DCMAKE_BUILD_TYPE=Release
cmake --build build/native -j"$jobs"
ctest --test-dir build/native --output-on-failure -j"$jobs"
tools/tsan.sh  # the Data window's thread beside the main thread, under ThreadSanitizer
tools/sanitize.sh  # the command tests and random command sequences under AddressSanitizer and UndefinedBehaviorSanitizer
tools/fuzz.sh "${SORVEX_FUZZ_SECONDS:-60}"  # the text path under libFuzzer and sanitizers

cmake -S . -B build/windows -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_TOOLCHAIN_FILE="$here/cmake/mingw-w64-x86_64.cmake"
cmake --build build/windows -j"$jobs"
ctest --test-dir build/windows --output-on-failure
