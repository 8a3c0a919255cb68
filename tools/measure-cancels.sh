#!/usr/bin/env bash
# Measures, under Wine, how quickly a cancel stops a long command and how honestly
# the progress bar moves (not a test: nothing is asserted):
#
#     tools/measure-cancels.sh
#
# At a precision of a million digits it runs n! of 3000000, the square root of a
# number of 3000000 digits, the root of order -7 of 2, pi and the quotient of numbers
# of 3000000 and 1500000 digits once each uncancelled, printing the bar's position
# against the share of the command's time elapsed every 100 ms; then 20 cancels,
# taking turns over the commands and over Cancel, Esc and the close box, each at a
# random moment of the command's first part (seeded: SORVEX_TEST_SEED repeats a run),
# printing the time from each press to the end of the work, and the median and
# slowest of them. Every run has a Sorvex of its own, as a user's first command. It
# builds the Windows program (build/windows, or $SORVEX_WINDOWS_BUILD) when it is not
# there and runs it in the tests' Wine prefix and a virtual display of its own.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${SORVEX_WINDOWS_BUILD:-$here/build/windows}

if [ ! -f "$build/Sorvex.exe" ] || [ ! -f "$build/sorvex_e2e.exe" ]; then
  cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_TOOLCHAIN_FILE="$here/cmake/mingw-w64-x86_64.cmake" >/dev/null
  cmake --build "$build" -j2 --target Sorvex sorvex_e2e >/dev/null
fi
export WINEPREFIX=$build/wineprefix WINEDEBUG=-all
unset DISPLAY
"$here/tools/with-display.sh" wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null
echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
"$here/tools/with-display.sh" wine "$build/sorvex_e2e.exe" benchmark-cancel
