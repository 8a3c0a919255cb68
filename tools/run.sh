#!/usr/bin/env bash
# Builds Sorvex for Windows and starts it under Wine:
#
#     tools/run.sh
#
# On a screen (DISPLAY set) the window opens there, and the command returns when it
# is closed. Without one, Sorvex runs in a virtual display instead: pictures of its
# window and About box are saved and their paths printed.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
cd "$here"
tools/install-packages.sh

cmake -S . -B build/windows -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_TOOLCHAIN_FILE="$here/cmake/mingw-w64-x86_64.cmake"
cmake --build build/windows -j"$(nproc)"

if [ -n "${DISPLAY:-}" ]; then
  WINEDEBUG=-all exec wine build/windows/Sorvex.exe
fi
echo "No display: Sorvex runs in a virtual one. Pictures of it:"
tools/screenshot.sh
