#!/usr/bin/env python3
"""A stack saved by the real Sorvex.exe with File > Save Stack..., read by sorvexc.exe.

    check_stack_for_sorvexc.py WINE SORVEX_E2E_EXE SORVEXC_EXE

Run in a display (tools/with-display.sh) with the Wine prefix of the tests. The
driver's "save_stack_for_sorvexc" scenario saves typed numbers and results at a
precision of 1000 into a fresh folder; this checks the file's numbers against
independent values, that sorvexc.exe prints the file back to the byte, and that its
-o writes the same file. Ends with "N passed, N failed".
"""
import decimal
import math
import os
import subprocess
import sys

sys.dont_write_bytecode = True  # no caches beside the sources of the checks

from saved_file_checks import SavedFileChecks, windows_path  # noqa: E402

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "console"))
from sorvexc_test import pi_digits  # noqa: E402  (Machin's formula in integers)

PRECISION = 1000
TYPED = ["1", "-2.5", "3" + "0" * 40, ".000125", "-123456789012345678901234567890.0625"]


def within(text, value, places):
    """Whether the number `text` is within 10^-places of `value`."""
    context = decimal.Context(prec=places + 50)
    return abs(context.subtract(decimal.Decimal(text), value)) < decimal.Decimal(10) ** -places


def main():
    wine, driver, sorvexc = sys.argv[1], sys.argv[2], sys.argv[3]
    check = SavedFileChecks()

    def check_stack(folder):
        path = os.path.join(folder, "stack.txt")
        saved_bytes = check.read(path)
        numbers = saved_bytes.decode("ascii", "replace").split("\r\n")
        check(len(numbers) == 9 and numbers[-1] == "", "eight lines, each ending in CR LF")
        numbers += [""] * 9
        check(numbers[:5] == TYPED, "the typed numbers with every digit: %s" % numbers[:5])
        reference = decimal.Context(prec=PRECISION + 50)
        check(within(numbers[5], reference.sqrt(decimal.Decimal(2)), PRECISION), "the square root of 2")
        pi = decimal.Decimal(pi_digits(PRECISION + 30)).scaleb(-(PRECISION + 30), reference)
        check(within(numbers[6], pi, PRECISION), "pi")
        check(numbers[7] == str(math.factorial(100)), "100!")

        printed = subprocess.run([wine, sorvexc, "-f", windows_path(path)], stdout=subprocess.PIPE,
                                 stderr=subprocess.PIPE, timeout=600)
        check((printed.returncode, printed.stderr) == (0, b""),
              "sorvexc.exe reads the file: %d %r" % (printed.returncode, printed.stderr))
        check(printed.stdout == saved_bytes, "sorvexc.exe prints the file to the byte")
        again = os.path.join(folder, "again.txt")
        written = subprocess.run([wine, sorvexc, "-o", windows_path(again), "-f", windows_path(path)],
                                 stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=600)
        check((written.returncode, written.stdout, written.stderr) == (0, b"", b""), "sorvexc.exe -o")
        check(check.read(again) == saved_bytes, "sorvexc.exe -o writes the same file")

    return check.run(wine, driver, "save_stack_for_sorvexc", check_stack)


if __name__ == "__main__":
    sys.exit(main())
