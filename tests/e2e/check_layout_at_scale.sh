#!/usr/bin/env bash
# Checks the main window's layout at a scale, in a copy of the tests' Wine prefix made
# for it, and keeps a picture of it to look at:
#
#     check_layout_at_scale.sh PERCENT SORVEX_E2E_EXE PICTURE
#
# The driver's "layout" scenario checks that every control lies within the window and
# that every caption fits its control, then leaves Sorvex open for the picture.
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
percent=$1 driver=$2 picture=$3
source "$here/tools/scaled-prefix.sh"
WINEPREFIX=$(scaled_prefix "$WINEPREFIX" "$percent")
export WINEPREFIX SORVEX_SCREEN=2048x1536x24
mkdir -p "$(dirname "$picture")"
# The output goes to a file: Sorvex, still running, would keep a pipe open.
"$here/tools/with-display.sh" bash -c '
  out=$(mktemp)
  status=0
  wine "$0" layout "$1" >"$out" || status=$?
  cat "$out"
  if read -r _ left top width height < <(grep "^window " "$out"); then
    sleep 0.3  # lets X show the last drawing
    import -window root -crop "${width}x${height}+${left}+${top}" +repage "$2"
  fi
  rm -f "$out"
  wineserver -k
  exit $status' "$driver" "$((96 * percent / 100))" "$picture"
