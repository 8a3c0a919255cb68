#!/usr/bin/env python3
"""sorvexc run whole, as a script or a terminal runs it.

Usage: sorvexc_test.py PATH_TO_SORVEXC [GROUP...]

Runs: a table of runs (tokens, standard input, options) with their exact standard
output, standard error and exit status. Results: the inexact commands against
independent references (Python's decimal module, pi and e from integer series).
RoundTrips: numbers of 1, 10^6 and 3*10^6 digits through a pipe, and files written
with -o read back. Files: -o that cannot write. Limits: an output that cannot be
written, memory that runs out. Streaming: the output file written without a text of
each number. Interrupt: Ctrl+C during a long command. WineInterrupt: the same for
sorvexc.exe under Wine (PATH_TO_SORVEXC then names sorvexc.exe).
"""
import decimal
import math
import os
import random
import resource
import signal
import stat
import subprocess
import sys
import tempfile
import time
import unittest

SORVEXC = None  # set from the command line
SEED = int(os.environ.get("SORVEX_TEST_SEED", "20240611"))


def run(args, stdin=None):
    """(stdout, stderr, status) of one run, as text."""
    done = subprocess.run([SORVEXC] + args, input=stdin if stdin is not None else "",
                          capture_output=True, text=True, timeout=600)
    return done.stdout, done.stderr, done.returncode


def lines(*numbers):
    return "".join(str(n) + "\n" for n in numbers)


def token_error(n, text, message):
    return 'sorvexc: token %d "%s": %s\n' % (n, text, message)


def usage_error(complaint):
    return "sorvexc: %s\nTry 'sorvexc --help'.\n" % complaint


# Every command token once, settings mid-script, errors at the first and a later token,
# usage errors and empty input: (arguments, standard input, stdout, stderr, status).
RUNS = [
    # The operators, exact.
    (["2", "3", "+"], None, lines(5), "", 0),
    (["2", "3", "-"], None, lines(-1), "", 0),
    (["6", "7", "x"], None, lines(42), "", 0),
    (["-6", "7", "*"], None, lines(-42), "", 0),
    (["1", "8", "/"], None, lines(".125"), "", 0),
    (["2", "100", "^"], None, lines(2 ** 100), "", 0),
    (["2", "-2", "^"], None, lines(".25"), "", 0),
    (["81", "4", "root"], None, lines(3), "", 0),
    (["12.5", "sq"], None, lines("156.25"), "", 0),
    (["144", "sqrt"], None, lines(12), "", 0),
    (["30", "!"], None, lines(math.factorial(30)), "", 0),
    (["4", "inv"], None, lines(".25"), "", 0),
    # The functions and constants, correctly rounded to the precision's digits; a value
    # exact within them comes out exact, and a y that is not whole takes e^(y ln x).
    (["-p", "20", "2", "ln", "1000", "log10", "1", "exp", "-0.5", "exp10"], None,
     lines(".69314718055994530942", 3, "2.7182818284590452354", ".3162277660168379332"), "", 0),
    (["-p", "10", "1", "sinh", "1", "cosh", "-1", "tanh", "0", "tanh"], None,
     lines("1.175201194", "1.543080635", "-.761594156", 0), "", 0),
    (["-p", "15", "ln2", "ln10", "euler"], None, lines(".693147180559945", "2.30258509299405", ".577215664901533"), "", 0),
    (["-p", "12", "2", "0.5", "^", "4", "0.5", "^", "2", "-0.5", "^"], None,
     lines("1.41421356237", 2, ".707106781187"), "", 0),
    # Correctly rounded digits keep their runs of nines, which "/" and the roots would
    # clean up: x^y with a y that is not whole, and tanh.
    (["-p", "150", "." + "9" * 120, "0.5", "^", "130", "tanh"], None,
     lines("." + "9" * 120 + "5", "." + "9" * 112 + "75763790338342849989738923787085700138"), "", 0),
    # The statistics read the whole stack and push their result on top of it.
    (["1", "2", "3", "4", "sum"], None, lines(1, 2, 3, 4, 10), "", 0),
    (["1", "2", "3", "4", "avg"], None, lines(1, 2, 3, 4, "2.5"), "", 0),
    (["0", "2", "4", "stddev"], None, lines(0, 2, 4, 2), "", 0),
    # The stack's own commands.
    (["5", "dup"], None, lines(5, 5), "", 0),
    (["5", "6", "drop"], None, lines(5), "", 0),
    (["5", "6", "+", "undo"], None, lines(5, 6), "", 0),
    # The integer commands, exact and floored.
    (["17", "5", "mod", "-17", "5", "mod", "17", "-5", "mod", "-17", "-5", "mod"], None, lines(2, 3, -3, -2), "", 0),
    (["17", "5", "idiv", "-17", "5", "idiv", "17", "-5", "idiv", "-17", "-5", "idiv"], None,
     lines(3, -4, -4, 3), "", 0),
    (["-12", "18", "gcd", "0", "0", "gcd", "-4", "6", "lcm", "0", "5", "lcm"], None, lines(6, 0, 12, 0), "", 0),
    (["2", "100", "1000000007", "powmod", "3", "0", "-5", "powmod", "-2", "3", "7", "powmod"], None,
     lines(pow(2, 100, 1000000007), -4, 6), "", 0),
    (["1000000007", "isprime", "561", "isprime", "-7", "isprime", "2", "127", "^", "1", "-", "isprime"], None,
     lines(1, 0, 0, 1), "", 0),
    (["0", "isqrt", "99", "isqrt", "10", "40", "^", "isqrt"], None, lines(0, 9, 10 ** 20), "", 0),
    # Power mod takes three operands and gives them back as one change.
    (["2", "10", "1000", "powmod", "undo"], None, lines(2, 10, 1000), "", 0),
    (["10", "1000", "powmod"], None, "", token_error(3, "powmod", "Not enough arguments"), 1),
    (["7.5", "2", "mod"], None, "", token_error(3, "mod", "Not a whole number"), 1),
    (["7", "0", "idiv"], None, "", token_error(3, "idiv", "Division by zero"), 1),
    (["2", "3", "0", "powmod"], None, "", token_error(4, "powmod", "Division by zero"), 1),
    (["2", "-1", "7", "powmod"], None, "", token_error(4, "powmod", "Negative exponent"), 1),
    (["-4", "isqrt"], None, "", token_error(2, "isqrt", "Root of a negative number"), 1),
    (["0.5", "isprime"], None, "", token_error(2, "isprime", "Not a whole number"), 1),
    (["10", "100000", "^", "1", "+", "isprime"], None, "", token_error(6, "isprime", "Result too large"), 1),
    (["5", "6", "+", "undo", "redo"], None, lines(11), "", 0),
    (["drop", "dup", "undo", "redo"], None, "", "", 0),
    # The Stack menu's: moves, copies, the sign, the last operands, each undone.
    (["1", "2", "3", "swap"], None, lines(1, 3, 2), "", 0),
    (["3", "7", "swap", "-"], None, lines(4), "", 0),
    (["1", "2", "3", "swap", "undo"], None, lines(1, 2, 3), "", 0),
    (["1", "2", "3", "rolldown"], None, lines(3, 1, 2), "", 0),
    (["1", "2", "3", "rollup"], None, lines(2, 3, 1), "", 0),
    (["1", "2", "3", "rolldown", "undo", "redo"], None, lines(3, 1, 2), "", 0),
    (["1", "2", "over"], None, lines(1, 2, 1), "", 0),
    (["10", "20", "30", "1", "pick"], None, lines(10, 20, 30, 30), "", 0),
    (["10", "20", "30", "3", "pick"], None, lines(10, 20, 30, 10), "", 0),
    (["10", "20", "30", "3", "pick", "undo"], None, lines(10, 20, 30, 3), "", 0),
    (["1", "2", "clear"], None, "", "", 0),
    (["1", "2", "clear", "undo"], None, lines(1, 2), "", 0),
    (["clear"], None, "", "", 0),
    (["5", "neg", "-2.5", "neg", "0", "neg"], None, lines(-5, "2.5", 0), "", 0),
    (["9", "4", "-", "lastargs"], None, lines(5, 9, 4), "", 0),
    (["2", "9", "4", "-", "*", "lastargs"], None, lines(10, 2, 5), "", 0),
    (["1", "swap"], None, "", token_error(2, "swap", "Not enough arguments"), 1),
    (["rollup"], None, "", token_error(1, "rollup", "Not enough arguments"), 1),
    (["1", "over"], None, "", token_error(2, "over", "Not enough arguments"), 1),
    (["neg"], None, "", token_error(1, "neg", "Not enough arguments"), 1),
    (["pick"], None, "", token_error(1, "pick", "Not enough arguments"), 1),
    (["10", "20", "3", "pick"], None, "", token_error(4, "pick", "Not enough arguments"), 1),
    (["10", "20", "0", "pick"], None, "", token_error(4, "pick", "Not enough arguments"), 1),
    (["10", "20", "1.5", "pick"], None, "", token_error(4, "pick", "Not a whole number"), 1),
    (["1", "2", "lastargs"], None, "", token_error(3, "lastargs", "Not enough arguments"), 1),
    (["9", "4", "-", "undo", "lastargs"], None, "", token_error(5, "lastargs", "Not enough arguments"), 1),
    # Numbers in every form "Enter" takes, written back with every digit.
    (["-12.50", ".05", "1000000", "7e3", "0.0"], None, lines("-12.5", ".05", 1000000, 7000, 0), "", 0),
    (["7e60000000"], None, lines("7e60000000"), "", 0),
    (["--", "-5", "3", "-"], None, lines(-8), "", 0),
    (["-5", "-"], None, "", token_error(2, "-", "Not enough arguments"), 1),
    # Settings mid-script hold for the tokens after them; display and scientific for
    # the output.
    (["-p", "5", "1", "3", "/", "precision=10", "1", "3", "/"], None,
     lines("." + "3" * 6, "." + "3" * 11), "", 0),
    (["1234.5678", "display=3"], None, lines("1.23e3"), "", 0),
    (["1234.5", "scientific=on", "scientific=off"], None, lines("1234.5"), "", 0),
    (["1234.5", "-0.000123", "scientific=on"], None, lines("1.2345e3", "-1.23e-4"), "", 0),
    (["--scientific", "-d", "2", "-0.000123", "5"], None, lines("-1.2e-4", "5e0"), "", 0),
    # Scientific with display 0: every digit, in scientific form.
    (["--scientific", "-123456789012345678901234567890.5"], None,
     lines("-1.234567890123456789012345678905e29"), "", 0),
    # 1/7 to the precision's 2 places and one more, rounded.
    (["--display=4", "--precision=2", "123456", "1", "7", "/"], None, lines("1.234e5", ".143"), "", 0),
    # Tokens from standard input, with comments.
    ([], "1 2 # three\n* 5 # the last\n\n  precision=5 inv\r\n", lines(2, ".2"), "", 0),
    ([], "1\n2\n+#sum\n3", lines(3, 3), "", 0),
    # Empty input: an empty stack, nothing written.
    ([], "", "", "", 0),
    ([], "# nothing but a comment\n   \n", "", "", 0),
    # The first token that cannot run stops the run; nothing reaches standard output.
    (["+"], None, "", token_error(1, "+", "Not enough arguments"), 1),
    (["1", "2", "3", "foo", "+"], None, "", token_error(4, "foo", "Invalid Number"), 1),
    ([], "1 2\n+\n+ 4", "", token_error(4, "+", "Not enough arguments"), 1),
    (["1", "0", "/"], None, "", token_error(3, "/", "Division by zero"), 1),
    (["0", "inv"], None, "", token_error(2, "inv", "Division by zero"), 1),
    (["-1", "sqrt"], None, "", token_error(2, "sqrt", "Root of a negative number"), 1),
    (["-3", "!"], None, "", token_error(2, "!", "Factorial of a negative number"), 1),
    (["2.5", "!"], None, "", token_error(2, "!", "Not a whole number"), 1),
    (["-2", "0.5", "^"], None, "", token_error(3, "^", "Fractional power of a negative number"), 1),
    (["0", "-0.5", "^"], None, "", token_error(3, "^", "Division by zero"), 1),
    (["0", "ln"], None, "", token_error(2, "ln", "Logarithm of zero"), 1),
    (["-1", "log10"], None, "", token_error(2, "log10", "Logarithm of a negative number"), 1),
    (["1e20", "exp"], None, "", token_error(2, "exp", "Result too large"), 1),
    (["-1e20", "sinh"], None, "", token_error(2, "sinh", "Result too large"), 1),
    (["3e9", "exp10"], None, "", token_error(2, "exp10", "Result too large"), 1),
    (["10", "1e10", "^"], None, "", token_error(3, "^", "Result too large"), 1),
    (["7", "60000000", "^"], None, "", token_error(3, "^", "Result too large"), 1),
    (["99999999", "!"], None, "", token_error(2, "!", "Result too large"), 1),
    (["1e3000000000"], None, "", token_error(1, "1e3000000000", "Invalid Number"), 1),
    (["1", "sum"], None, "", token_error(2, "sum", "Not enough data"), 1),
    (["avg"], None, "", token_error(1, "avg", "Not enough data"), 1),
    (["2", "precision=x"], None, "", token_error(2, "precision=x", "Precision must be 0 to 10000000"), 1),
    (["precision=10000001"], None, "", token_error(1, "precision=10000001", "Precision must be 0 to 10000000"), 1),
    (["display=-1"], None, "", token_error(1, "display=-1", "Display must be 0 to 50000000"), 1),
    (["scientific=yes"], None, "", token_error(1, "scientific=yes", "Scientific must be on or off"), 1),
    (["5", "--scientific"], None, "", token_error(2, "--scientific", "Invalid Number"), 1),
    # The functions and constants, correctly rounded (mpfr's digits), and exact where
    # the value is a decimal; degrees holds for the tokens after it.
    (["-p", "20", "2", "sin", "2", "cos", "2", "tan"], None,
     lines(".9092974268256816954", "-.416146836547142387", "-2.1850398632615189916"), "", 0),
    (["-p", "20", ".5", "asin", ".5", "acos", "2", "atan", "phi", "catalan"], None,
     lines(".52359877559829887308", "1.0471975511965977462", "1.107148717794090503", "1.6180339887498948482",
           ".91596559417721901505"), "", 0),
    (["0", "sin", "1", "acos", "degrees=on", "30", "sin", "60", "cos", "45", "tan", "1", "asin", "-.5", "acos",
      "-1", "atan", "degrees=off", "0", "atan"], None, lines(0, 0, ".5", ".5", 1, 90, 120, -45, 0), "", 0),
    (["-p", "0", "1", "sin"], None, lines(".8"), "", 0),
    (["2", "asin"], None, "", token_error(2, "asin", "Not between -1 and 1"), 1),
    (["degrees=on", "270", "tan"], None, "", token_error(3, "tan", "Result too large"), 1),
    (["3e3000000", "cos"], None, "", token_error(2, "cos", "Result too large"), 1),
    (["degrees=yes"], None, "", token_error(1, "degrees=yes", "Degrees must be on or off"), 1),
    # Usage errors.
    (["-x"], None, "", usage_error('"-x": Unknown option'), 2),
    (["--precison=5", "1"], None, "", usage_error('"--precison=5": Unknown option'), 2),
    (["-p"], None, "", usage_error("-p: Missing value"), 2),
    (["-p", "abc", "1"], None, "", usage_error('-p "abc": Precision must be 0 to 10000000'), 2),
    (["--display", "50000001"], None, "", usage_error('--display "50000001": Display must be 0 to 50000000'), 2),
    (["-f", "/nonexistent/job.rpn"], None, "", usage_error('-f "/nonexistent/job.rpn": Cannot open the file'), 2),
    (["-f", "job.rpn", "1"], None, "", usage_error('-f "job.rpn": Tokens on the command line as well'), 2),
    (["--version"], None, "sorvexc 1.0.0.1\n", "", 0),
]

# Every token the help must list, beside the settings and the options.
TOKENS = ["+", "-", "x, *", "/", "^", "root", "sq", "sqrt", "!", "inv", "pi", "e", "rand",
          "sum", "avg", "stddev", "dup", "drop", "undo", "redo", "swap", "rolldown", "rollup", "over",
          "pick", "clear", "neg", "lastargs", "mod", "idiv", "gcd", "lcm", "powmod", "isprime", "isqrt",
          "sin", "cos", "tan", "asin", "acos", "atan", "phi", "catalan",
          "ln", "log10", "exp", "exp10", "sinh", "cosh", "tanh", "ln2", "ln10", "euler"]


class Runs(unittest.TestCase):
    def test_table(self):
        for args, stdin, stdout, stderr, status in RUNS:
            with self.subTest(args=args, stdin=stdin):
                self.assertEqual(run(args, stdin), (stdout, stderr, status))

    def test_help_lists_tokens_settings_options_and_the_statistics(self):
        stdout, stderr, status = run(["--help"])
        self.assertEqual((stderr, status), ("", 0))
        listed = [line.split('"')[0].strip() for line in stdout.splitlines() if line.endswith('"')]
        self.assertEqual(listed, TOKENS)
        for text in ["precision=N", "display=N", "scientific=on|off", "-p, --precision N",
                     "-d, --display N", "--scientific", "-f FILE", "-o FILE", "--help", "--version",
                     "work on the whole stack as the Data window's", "The integer commands",
                     "N pick takes N off the stack and copies the N-th number from the top"]:
            self.assertIn(text, stdout)

    def test_script_file(self):
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "job.rpn")
            with open(path, "w") as script:
                script.write("# two numbers and their sum\n40 2 +\nprecision=3 8 inv\n")
            self.assertEqual(run(["-f", path]), (lines(42, ".125"), "", 0))


def pi_digits(places):
    """floor(pi * 10^places), from Machin's formula in integers with guard digits."""
    scale = 10 ** (places + 10)

    def arctan_inverse(x):
        total, term, k, sign = 0, scale // x, 1, 1
        while term:
            total += sign * (term // k)
            term //= x * x
            k += 2
            sign = -sign
        return total

    return (16 * arctan_inverse(5) - 4 * arctan_inverse(239)) // 10 ** 10


def e_digits(places):
    """floor(e * 10^places), from the series of 1/k! in integers with guard digits."""
    scale = 10 ** (places + 10)
    total, term, k = 0, scale, 0
    while term:
        total += term
        k += 1
        term //= k
    return total // 10 ** 10


def reference(kind, precision):
    """The value at precision + 30 digits, as a Decimal."""
    context = decimal.Context(prec=precision + 40)
    d = context.create_decimal
    if kind == "pi":
        return d(pi_digits(precision + 30)).scaleb(-(precision + 30), context)
    if kind == "e":
        return d(e_digits(precision + 30)).scaleb(-(precision + 30), context)
    if kind == "sqrt2":
        return context.sqrt(d(2))
    if kind == "root3of2":
        return context.power(d(2), context.divide(d(1), d(3)))
    if kind == "inv7":
        return context.divide(d(1), d(7))
    if kind == "22/7e5":
        return context.divide(d(22), d("7e5"))
    if kind == "stddev12":
        return context.sqrt(d("0.5"))
    if kind == "3^-5":
        return context.divide(d(1), d(243))
    raise ValueError(kind)


# Inexact results: the tokens, and the value they approach within 10^-precision.
RESULTS = [
    (["2", "sqrt"], "sqrt2"),
    (["2", "3", "root"], "root3of2"),
    (["7", "inv"], "inv7"),
    (["22", "7e5", "/"], "22/7e5"),
    (["pi"], "pi"),
    (["e"], "e"),
    (["1", "2", "stddev"], "stddev12"),
    (["3", "-5", "^"], "3^-5"),
]


class Results(unittest.TestCase):
    def test_inexact_commands_against_references(self):
        for precision in [1, 20, 1000, 5000]:
            for tokens, kind in RESULTS:
                with self.subTest(tokens=tokens, precision=precision):
                    stdout, stderr, status = run(["-p", str(precision)] + tokens)
                    self.assertEqual((stderr, status), ("", 0))
                    values = stdout.splitlines()
                    self.assertRegex(values[-1], r"^-?\d*\.?\d+$")
                    context = decimal.Context(prec=precision + 60)
                    error = context.subtract(decimal.Decimal(values[-1]), reference(kind, precision))
                    self.assertLess(abs(error), decimal.Decimal(10) ** -precision)

    def test_rand_is_an_integer_of_at_most_precision_digits(self):
        for precision in [1, 30, 1000]:
            stdout, stderr, status = run(["-p", str(precision), "rand", "rand"])
            self.assertEqual((stderr, status), ("", 0))
            values = stdout.splitlines()
            self.assertEqual(len(values), 2)
            for value in values:
                self.assertRegex(value, r"^\d{1,%d}$" % precision)

    def test_display_shows_the_first_digits_of_every_number(self):
        stdout, _, status = run(["-p", "100", "-d", "12", "pi", "e", "2", "1000", "^"])
        self.assertEqual(status, 0)
        self.assertEqual(stdout.splitlines(), ["3.14159265358e0", "2.71828182845e0", "1.07150860718e301"])


def random_digits(rng, count):
    return str(rng.randint(1, 9)) + "".join(rng.choice("0123456789") for _ in range(count - 1))


def normalized_integer(digits):
    return digits.lstrip("0") or "0"


class RoundTrips(unittest.TestCase):
    def test_long_numbers_through_a_pipe(self):
        rng = random.Random(SEED)
        for count in [1, 10 ** 6, 3 * 10 ** 6]:
            with self.subTest(digits=count):
                integer = random_digits(rng, count)
                fraction = "-." + "0" * 5 + random_digits(rng, count).rstrip("0")
                stdout, stderr, status = run([], integer + "\n" + fraction + "\n")
                self.assertEqual((stderr, status), ("", 0))
                self.assertTrue(stdout == integer + "\n" + fraction + "\n", "digits differ")

    def test_product_of_two_numbers_of_a_million_digits(self):
        rng = random.Random(SEED + 1)
        a, b = random_digits(rng, 10 ** 6), random_digits(rng, 10 ** 6)
        context = decimal.Context(prec=2 * 10 ** 6 + 10, Emax=decimal.MAX_EMAX)
        product = context.multiply(decimal.Decimal(a), decimal.Decimal(b))
        stdout, stderr, status = run([], a + "\n" + b + "\nx\n")
        self.assertEqual((stderr, status), ("", 0))
        self.assertTrue(stdout == str(product) + "\n", "digits differ")

    def test_output_file_as_save_stack_writes_it_and_read_back(self):
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "stack.txt")
            # Display and scientific leave the file whole, as Save Stack does.
            self.assertEqual(run(["-o", path, "-d", "3", "--scientific", "1", "2.5", "-3", ".05", "7e60"]),
                             ("", "", 0))
            with open(path, "rb") as file:
                written = file.read()
            self.assertEqual(written, b"1\r\n2.5\r\n-3\r\n.05\r\n7" + b"0" * 60 + b"\r\n")
            self.assertFalse(os.path.exists(path + ".saving"))
            with open(path) as file:
                printed = run([], file.read())
            self.assertEqual(printed, (lines(1, "2.5", -3, ".05", "7" + "0" * 60), "", 0))
            # Written again from what was read, the file is the same to the byte.
            again = os.path.join(folder, "again.txt")
            with open(path) as file:
                self.assertEqual(run(["-o", again], file.read()), ("", "", 0))
            with open(again, "rb") as file:
                self.assertEqual(file.read(), written)
            # An existing file is replaced whole.
            self.assertEqual(run(["-o", path, "42"]), ("", "", 0))
            with open(path, "rb") as file:
                self.assertEqual(file.read(), b"42\r\n")


class Files(unittest.TestCase):
    def test_a_file_that_cannot_be_written_is_left_as_it_was(self):
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "kept.txt")
            with open(path, "wb") as file:
                file.write(b"7\r\n")
            os.chmod(path, stat.S_IRUSR)
            self.assertEqual(run(["-o", path, "1", "2"]),
                             ("", 'sorvexc: -o "%s": Cannot save the file\n' % path, 1))
            with open(path, "rb") as file:
                self.assertEqual(file.read(), b"7\r\n")
            self.assertEqual(os.listdir(folder), ["kept.txt"])
            missing = os.path.join(folder, "no-such-folder", "stack.txt")
            self.assertEqual(run(["-o", missing, "1"]),
                             ("", 'sorvexc: -o "%s": Cannot save the file\n' % missing, 1))

    def test_an_error_writes_no_file(self):
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "stack.txt")
            self.assertEqual(run(["-o", path, "1", "+"]), ("", token_error(2, "+", "Not enough arguments"), 1))
            self.assertEqual(os.listdir(folder), [])

    def test_open_pushes_a_file_of_numbers_on_top_of_the_stack(self):
        with tempfile.TemporaryDirectory() as folder:
            saved = os.path.join(folder, "saved.txt")
            self.assertEqual(run(["-o", saved, "12.5", "-.05", "7e600"]), ("", "", 0))
            bare = os.path.join(folder, "bare.txt")
            with open(bare, "wb") as file:
                file.write(b"3\n-4")  # bare line ends, none after the last line
            self.assertEqual(run(["1", "open=" + saved, "open=" + bare, "*"]),
                             (lines(1, "12.5", "-.05", "7" + "0" * 600, -12), "", 0))
            bad = os.path.join(folder, "bad.txt")
            with open(bad, "wb") as file:
                file.write(b"1\r\n\r\n2\r\n")
            missing = os.path.join(folder, "missing.txt")
            for token, message in [("open=" + bad, "Invalid Number in line 2"),
                                   ("open=" + missing, "Cannot open the file")]:
                with self.subTest(token=token):
                    self.assertEqual(run(["5", token, "6"]), ("", token_error(2, token, message), 1))


class Limits(unittest.TestCase):
    def test_output_that_cannot_be_written(self):
        with open("/dev/full", "w") as full:
            done = subprocess.run([SORVEXC, "1", "2"], stdout=full, capture_output=False,
                                  stderr=subprocess.PIPE, text=True, timeout=60)
        self.assertEqual((done.stderr, done.returncode), ("sorvexc: standard output: Cannot write\n", 1))

    def test_running_out_of_memory_is_a_refusal(self):
        # 7^20000000 (16 900 980 digits) needs more than 400 MiB of address space.
        def limit_memory():
            resource.setrlimit(resource.RLIMIT_AS, (400 << 20, 400 << 20))

        done = subprocess.run([SORVEXC, "1", "7", "20000000", "^", "2"], capture_output=True, text=True,
                              timeout=600, preexec_fn=limit_memory)
        self.assertEqual((done.stdout, done.stderr, done.returncode),
                         ("", token_error(4, "^", "Not enough memory"), 1))


def peak_kib(args):
    """(status, peak resident memory in KiB) of one run, its output dropped."""
    process = subprocess.Popen([SORVEXC] + args, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(process.pid, 0)
    return os.waitstatus_to_exitcode(status), usage.ru_maxrss


class Streaming(unittest.TestCase):
    def test_numbers_stream_into_the_output_file_without_a_text_of_their_own(self):
        # 1e49999999 is one digit in memory and 50 000 000 characters of text: written
        # with -o, the run needs no more memory than writing a single digit.
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "stack.txt")
            small = peak_kib(["-o", path, "1"])
            large = peak_kib(["-o", path, "1e49999999"])
            self.assertEqual((small[0], large[0]), (0, 0))
            with open(path, "rb") as file:
                self.assertTrue(file.read() == b"1" + b"0" * 49999999 + b"\r\n", "digits differ")
            text_kib = 50000000 // 1024
            self.assertLess(large[1] - small[1], text_kib // 5,
                            "peaks of %d and %d KiB" % (small[1], large[1]))


class Interrupt(unittest.TestCase):
    def test_ctrl_c_cancels_the_command_under_way(self):
        # 7^30000000 (25 million digits) takes seconds; the signal comes while it works.
        process = subprocess.Popen([SORVEXC, "1", "7", "30000000", "^"], stdout=subprocess.PIPE,
                                   stderr=subprocess.PIPE)
        time.sleep(0.7)
        self.assertIsNone(process.poll(), "the command ended before the signal")
        process.send_signal(signal.SIGINT)
        # How soon it ends is timed by hand, not here: the wait only catches a hang.
        stdout, stderr = process.communicate(timeout=30)
        self.assertEqual((stdout, stderr, process.returncode), (b"", b"", 130))

    def test_ctrl_c_while_reading_standard_input(self):
        process = subprocess.Popen([SORVEXC], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                   stderr=subprocess.PIPE)
        process.stdin.write(b"1 2 +\n")
        process.stdin.flush()
        time.sleep(0.3)
        process.send_signal(signal.SIGINT)
        process.stdin.close()
        process.wait(timeout=30)
        stdout, stderr = process.stdout.read(), process.stderr.read()
        process.stdout.close()
        process.stderr.close()
        self.assertEqual((stdout, stderr, process.returncode), (b"", b"", 130))


def resident_kib(pid):
    """The resident memory of a running process in KiB; 0 once it has gone."""
    try:
        with open("/proc/%d/status" % pid) as status:
            for line in status:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1])
    except OSError:
        pass
    return 0


class WineInterrupt(unittest.TestCase):
    """sorvexc.exe under Wine, which turns the signal into the console's Ctrl+C event on a
    thread of the program's own, as Windows does."""

    def setUp(self):
        if not SORVEXC.endswith(".exe"):
            self.skipTest("for sorvexc.exe")

    def test_ctrl_c_cancels_the_command_under_way(self):
        # Wine's own start-up takes seconds on a busy machine, and a Ctrl+C before the
        # program runs is Wine's to handle: the signal waits until the power's arrays
        # (hundreds of megabytes) show that the command is under way.
        process = subprocess.Popen(["wine", SORVEXC, "1", "7", "30000000", "^"], stdout=subprocess.PIPE,
                                   stderr=subprocess.PIPE)
        deadline = time.monotonic() + 300  # only to catch a hang
        while resident_kib(process.pid) < 300 * 1024 and process.poll() is None and time.monotonic() < deadline:
            time.sleep(0.05)
        self.assertIsNone(process.poll(), "the command ended before the signal")
        process.send_signal(signal.SIGINT)
        stdout, stderr = process.communicate(timeout=60)
        self.assertEqual((stdout, stderr, process.returncode), (b"", b"", 130))


if __name__ == "__main__":
    SORVEXC = os.path.abspath(sys.argv[1])
    print("sorvexc tests, seed %d" % SEED)
    unittest.main(argv=[sys.argv[0], "-v"] + sys.argv[2:])
