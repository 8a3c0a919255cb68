#!/usr/bin/env python3
"""Saves 1000000! from the real Sorvex.exe with File > Save Number... and compares the
file with GMP's value.

    check_saved_factorial.py WINE SORVEX_E2E_EXE

Run in a display (tools/with-display.sh) with the Wine prefix of the tests. The
driver's "save_factorial" scenario computes the factorial, saves it into a fresh
folder and checks the file's size; this compares every digit. Ends with
"N passed, N failed".
"""
import shutil
import subprocess
import sys
import tempfile

import gmpy2

N = 1000000
DIGITS = 5565709  # of 1000000!


def main():
    wine, driver = sys.argv[1], sys.argv[2]
    folder = tempfile.mkdtemp(prefix="sorvex-factorial-")
    passed = failed = 0

    def check(holds, what):
        nonlocal passed, failed
        if holds:
            passed += 1
        else:
            failed += 1
            print("FAILED:", what)

    try:
        # Wine shows the whole Unix file system as drive Z:.
        run = subprocess.run([wine, driver, "save_factorial", "Z:" + folder.replace("/", "\\")],
                             stdout=subprocess.PIPE, text=True, timeout=600)
        print(run.stdout, end="")
        check(run.returncode == 0, "the driver's scenario")
        try:
            with open(folder + "/factorial.txt", "rb") as saved:
                text = saved.read()
        except OSError as error:
            text = b""
            check(False, "the saved file: %s" % error)
        expected = gmpy2.digits(gmpy2.fac(N)).encode() + b"\r\n"
        check(len(expected) == DIGITS + 2, "GMP's value has %d digits" % DIGITS)
        check(text == expected, "the file holds GMP's 1000000!, every digit (%d bytes read)" % len(text))
    finally:
        shutil.rmtree(folder, ignore_errors=True)
    print("%d passed, %d failed" % (passed, failed))
    return 0 if failed == 0 and passed > 0 else 1


if __name__ == "__main__":
    sys.exit(main())
