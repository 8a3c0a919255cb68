#!/usr/bin/env python3
"""Saves 1000000! from the real Sorvex.exe with File > Save Number... and compares the
file with GMP's value.

    check_saved_factorial.py WINE SORVEX_E2E_EXE

Run in a display (tools/with-display.sh) with the Wine prefix of the tests. The
driver's "save_factorial" scenario computes the factorial, saves it into a fresh
folder and checks the file's size; this compares every digit. Ends with
"N passed, N failed".
"""
import sys

sys.dont_write_bytecode = True  # no caches beside the sources of the checks

import gmpy2

from saved_file_checks import SavedFileChecks  # noqa: E402

N = 1000000
DIGITS = 5565709  # of 1000000!


def main():
    wine, driver = sys.argv[1], sys.argv[2]
    check = SavedFileChecks()

    def check_factorial(folder):
        text = check.read(folder + "/factorial.txt")
        expected = gmpy2.digits(gmpy2.fac(N)).encode() + b"\r\n"
        check(len(expected) == DIGITS + 2, "GMP's value has %d digits" % DIGITS)
        check(text == expected, "the file holds GMP's 1000000!, every digit (%d bytes read)" % len(text))

    return check.run(wine, driver, "save_factorial", check_factorial)


if __name__ == "__main__":
    sys.exit(main())
