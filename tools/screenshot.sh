#!/usr/bin/env bash
# Saves pictures of Sorvex's main window, its About box, its Data window, its Edit
# and Stack menus and Help > Keys, with a few results on the stack (and retrieved into the Data
# window), and of the main window with the progress window of a long command over it:
#
#     tools/screenshot.sh [SCALE]
#
# writes build/screenshots/main-window.png, build/screenshots/about-box.png,
# build/screenshots/data-window.png, build/screenshots/edit-menu.png,
# build/screenshots/stack-menu.png,
# build/screenshots/keys.png and build/screenshots/progress-window.png. With a SCALE
# in percent other than 100 (150, 200) Wine draws at that many dots per inch, in a copy
# of the tests' prefix made for it, and the names end in -150 and so on. It builds the Windows program (build/windows, or
# $SORVEX_WINDOWS_BUILD) when it is not there, and runs it in a virtual display of its
# own and in the tests' Wine prefix, where Wine draws the captions and frames itself
# since no window manager runs.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${SORVEX_WINDOWS_BUILD:-$here/build/windows}  # another build folder may be named
out=$here/build/screenshots

if [ ! -f "$build/Sorvex.exe" ] || [ ! -f "$build/sorvex_e2e.exe" ]; then
  cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_TOOLCHAIN_FILE="$here/cmake/mingw-w64-x86_64.cmake" >/dev/null
  cmake --build "$build" -j"$(nproc)" >/dev/null
fi
mkdir -p "$out"
export WINEPREFIX=$build/wineprefix WINEDEBUG=-all
unset DISPLAY
"$here/tools/with-display.sh" wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null
scale=${1:-100}
suffix=""
if [ "$scale" != 100 ]; then
  suffix=-$scale
  source "$here/tools/scaled-prefix.sh"
  WINEPREFIX=$(scaled_prefix "$build/wineprefix" "$scale")  # a failure here stops the script
  export WINEPREFIX
  export SORVEX_SCREEN=2048x1536x24  # room for the largest windows
fi

# The driver leaves Sorvex posed and prints "window LEFT TOP WIDTH HEIGHT" of what
# to take; the picture is cut from the screen, and Sorvex is ended. The driver's
# output goes to a file: Sorvex, still running, keeps a pipe open.
shoot() {
  local pose=$1 file=$2 place
  place=$(mktemp)
  "$here/tools/with-display.sh" bash -c '
    wine "$0" "$1" >"$3" || { echo "the $1 pose failed:" >&2; cat "$3" >&2; wineserver -k; exit 1; }
    read -r _ left top width height < <(grep "^window " "$3")
    # A pose that names a menu title has it clicked open.
    if read -r _ x y < <(grep "^title " "$3"); then xdotool mousemove "$x" "$y" click 1; fi
    sleep 0.3  # lets X show the last drawing
    import -window root -crop "${width}x${height}+${left}+${top}" +repage "$2"
    wineserver -k' "$build/sorvex_e2e.exe" "$pose" "$file" "$place"
  rm -f "$place"
  echo "$file"
}

shoot pose-main "$out/main-window$suffix.png"
shoot pose-about "$out/about-box$suffix.png"
shoot pose-data "$out/data-window$suffix.png"
shoot pose-edit-menu "$out/edit-menu$suffix.png"
shoot pose-stack-menu "$out/stack-menu$suffix.png"
shoot pose-keys "$out/keys$suffix.png"
shoot pose-progress "$out/progress-window$suffix.png"
