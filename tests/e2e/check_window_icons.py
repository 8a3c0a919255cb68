#!/usr/bin/env python3
"""Checks the icons that Sorvex's main window shows, as Wine hands them to X.

    check_window_icons.py SORVEX_EXE

Run in a display (tools/with-display.sh) with the Wine prefix of the tests, where
Wine draws the windows' captions itself. Wine answers WM_GETICON from another
process with no icon, so the check looks at what the window gave X instead:
- the big icon: the _NET_WM_ICON property, which Wine fills from it, must hold the
  32 x 32 drawing of icon 131, colour for colour;
- the small icon: the caption must show the 16 x 16 drawing unscaled, which only
  icon 136 holds as its own image (icon 131 loads as 32 x 32 and would be shrunk).
Ends with "N passed, N failed".
"""
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "resources"))
import make_icons  # noqa: E402  (the drawings the icons are made from)

WAIT_SECONDS = 60


def expected_pixels(drawing):
    """ARGB values as X holds them: opaque palette colours, transparent black."""
    pixels = []
    for row in make_icons.rows_of(drawing):
        for c in row:
            if c == ".":
                pixels.append(0)
            else:
                r, g, b = make_icons.PALETTE[make_icons.COLOURS[c]]
                pixels.append(0xFF000000 | r << 16 | g << 8 | b)
    return pixels


def caption_has(window, drawing):
    """Whether the top of the window shows the drawing pixel for pixel."""
    shot = subprocess.run(["import", "-window", window, "-depth", "8", "ppm:-"], capture_output=True).stdout
    if not shot.startswith(b"P6"):
        return False
    fields = shot.split(maxsplit=4)
    width, height, pixels = int(fields[1]), int(fields[2]), fields[4]
    size = len(make_icons.rows_of(drawing))
    wanted = [bytes(make_icons.PALETTE[make_icons.COLOURS[c]]) for row in make_icons.rows_of(drawing) for c in row]
    for top in range(0, min(40, height - size)):
        for left in range(0, min(80, width - size)):
            if all(pixels[3 * ((top + y) * width + left + x):][:3] == wanted[y * size + x]
                   for y in range(size) for x in range(size)):
                return True
    return False


def icon_property(window):
    out = subprocess.run(["xprop", "-id", window, "-notype", "32c", "_NET_WM_ICON"],
                         capture_output=True, text=True).stdout
    if "=" not in out:
        return None
    return [int(v) for v in out.split("=", 1)[1].replace(",", " ").split()]


def sorvex_window(program):
    """The X window of Sorvex's main window, once Wine has given it an icon."""
    deadline = time.time() + WAIT_SECONDS
    while time.time() < deadline and program.poll() is None:
        found = subprocess.run(["xdotool", "search", "--name", "^Sorvex$"], capture_output=True, text=True)
        for window in found.stdout.split():
            if icon_property(window):
                return window
        time.sleep(0.1)
    return None


def wait_for(condition):
    """Polls until the condition holds (the window is drawn a little after it appears)."""
    deadline = time.time() + WAIT_SECONDS
    while not condition():
        if time.time() > deadline:
            return False
        time.sleep(0.2)
    return True


def main():
    program = subprocess.Popen(["wine", sys.argv[1]], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    big = [32, 32] + expected_pixels(make_icons.ICON_32)
    try:
        window = sorvex_window(program)
        big_shown = window is not None and wait_for(lambda: (icon_property(window) or [])[:len(big)] == big)
        small_shown = window is not None and wait_for(lambda: caption_has(window, make_icons.ICON_16))
        seen = icon_property(window) if window else None
    finally:
        program.kill()
        program.wait()
    checks = [
        (window is not None, "the window gave X an icon"),
        (big_shown, "the big icon is the 32 x 32 drawing of icon 131; X holds %s"
         % ("nothing" if not seen else "%d values starting %s" % (len(seen), seen[:4]))),
        (small_shown, "the caption shows the 16 x 16 drawing of icon 136"),
    ]
    failed = [what for ok, what in checks if not ok]
    for what in failed:
        print("FAILED:", what)
    print(f"{len(checks) - len(failed)} passed, {len(failed)} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
