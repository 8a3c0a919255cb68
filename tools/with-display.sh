#!/usr/bin/env bash
# Runs a command (usually a Wine program) with an X display:
#
#     tools/with-display.sh COMMAND [ARGUMENTS...]
#
# With DISPLAY set, the command runs on it. Without, a virtual display (Xvfb) of
# 1024 x 768 pixels (or $SORVEX_SCREEN, such as 2048x1536x24) is
# started on a free number for the command and stopped after it, once every Wine
# process of the prefix has ended. A Wine prefix that does not exist yet is made
# first: on a fresh machine that takes a minute or so.
set -euo pipefail

started_xvfb=""
stop_display() {
  if [ -n "$started_xvfb" ]; then
    # Wine's own processes hold the display until the prefix's server ends.
    timeout 60 wineserver -w 2>/dev/null || timeout 30 wineserver -k 2>/dev/null || true
    kill "$started_xvfb" 2>/dev/null || true
    wait "$started_xvfb" 2>/dev/null || true
  fi
}
trap stop_display EXIT

if [ -z "${DISPLAY:-}" ]; then
  number_file=$(mktemp)
  # -displayfd makes Xvfb pick a free display and write its number once it is ready.
  Xvfb -displayfd 3 -screen 0 "${SORVEX_SCREEN:-1024x768x24}" -nolisten tcp 3>"$number_file" >/dev/null 2>&1 &
  started_xvfb=$!
  for _ in $(seq 300); do
    [ -s "$number_file" ] && break
    kill -0 "$started_xvfb" 2>/dev/null || { echo "Xvfb did not start" >&2; exit 1; }
    sleep 0.1
  done
  [ -s "$number_file" ] || { echo "Xvfb did not start in time" >&2; exit 1; }
  export DISPLAY=":$(tr -d '[:space:]' <"$number_file")"
  rm -f "$number_file"
fi

prefix=${WINEPREFIX:-$HOME/.wine}
if [ ! -f "$prefix/system.reg" ]; then
  echo "Making the Wine prefix $prefix (once)..." >&2
  # No Mono or Gecko: their installers would wait for a click.
  WINEDLLOVERRIDES="mscoree,mshtml=" wineboot --init >/dev/null 2>&1 || true
  timeout 120 wineserver -w 2>/dev/null || true
fi

"$@"
