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
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "console"))
from sorvexc_test import pi_digits  # noqa: E402  (Machin's formula in integers)

PRECISION = 1000
TYPED = ["1", "-2.5", "3" + "0" * 40, ".000125", "-123456789012345678901234567890.0625"]


def windows_path(path):
    """Wine shows the whole Unix file system as drive Z:."""
    return "Z:" + path.replace("/", "\\")


def within(text, value, places):
    """Whether the number `text` is within 10^-places of `value`."""
    context = decimal.Context(prec=places + 50)
    return abs(context.subtract(decimal.Decimal(text), value)) < decimal.Decimal(10) ** -places


def main():
    wine, driver, sorvexc = sys.argv[1], sys.argv[2], sys.argv[3]
    folder = tempfile.mkdtemp(prefix="sorvex-stack-")
    passed = failed = 0

    def check(holds, what):
        nonlocal passed, failed
        if holds:
            passed += 1
        else:
            failed += 1
            print("FAILED:", what)

    try:
        run = subprocess.run([wine, driver, "save_stack_for_sorvexc", windows_path(folder)],
                             stdout=subprocess.PIPE, text=True, timeout=600)
        print(run.stdout, end="")
        check(run.returncode == 0, "the driver's scenario")
        path = os.path.join(folder, "stack.txt")
        try:
            with open(path, "rb") as saved:
                saved_bytes = saved.read()
        except OSError as error:
            saved_bytes = b""
            check(False, "the saved file: %s" % error)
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
        with open(again, "rb") as file:
            check(file.read() == saved_bytes, "sorvexc.exe -o writes the same file")
    finally:
        shutil.rmtree(folder, ignore_errors=True)
    print("%d passed, %d failed" % (passed, failed))
    return 0 if failed == 0 and passed > 0 else 1


if __name__ == "__main__":
    sys.exit(main())
