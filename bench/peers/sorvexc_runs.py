"""Whole runs of sorvexc against the tools a script would call instead, at N digits:
the square root of 2, 1/7, the quotient of two N-digit numbers read from files, pi and
N!, each run a fresh process that prints every digit as decimal text to /dev/null,
timed from outside (start, reading and printing included): the elapsed time, and the
processor time of the whole process, which a busy machine disturbs less. The sides take
turns, round after round; the tables give the medians and sorvexc's time over each
peer's.

    sorvexc_runs.py SORVEXC [--digits N] [--rounds R] [--sides sorvexc,gp,decimal,gmpy2,bc]
                    [--engine build/native/bench/peers/sorvex_workload]

With --engine, the side "engine" is Sorvex's engine on the same work in the program of
tools/bench-compare.sh, the measure a whole run of sorvexc is held to: its elapsed time
is the one it takes inside its process (the computation and the result's text, not the
start, the reading of the operands or the writing), its processor time the whole
process's.

GNU bc runs only the rows it finishes in reasonable time (1/7: its other rows grow with
the square of N or worse, minutes at 10^4 to 10^5 digits already).
"""
import argparse
import os
import random
import resource
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
PYTHON = "/usr/bin/python3"  # Debian's, the one python3-gmpy2 installs for
SEED = 20240611
ROWS = ["sqrt2", "recip7", "quotient", "pi", "factorial"]
TITLES = {
    "sqrt2": "`-p N 2 sqrt`",
    "recip7": "`-p N 7 inv`",
    "quotient": "quotient of two N-digit numbers from a file",
    "pi": "`-p N pi`",
    "factorial": "`N !`",
}

# Python's decimal: every result at N digits (exact ones at the most it has), its text
# printed. libmpdec has no pi; N! is a balanced product tree of decimals (math.factorial
# would leave a binary integer, whose decimal text Python makes in quadratic time).
DECIMAL = """
import decimal, sys
from decimal import Decimal
sys.path.insert(0, %(here)r)
from decimal_workload import range_product
n = %(n)d
decimal.setcontext(decimal.Context(prec=decimal.MAX_PREC if %(exact)r else n,
                                   Emax=decimal.MAX_EMAX, Emin=decimal.MIN_EMIN))
work = %(row)r
if work == "sqrt2": x = Decimal(2).sqrt()
elif work == "recip7": x = 1 / Decimal(7)
elif work == "quotient": x = Decimal(open(%(a)r).read().strip()) / Decimal(open(%(b)r).read().strip())
else: x = range_product(0, n)
sys.stdout.write(str(x) + "\\n")
"""

# gmpy2: MPFR at N digits' worth of bits, its decimal text with N significant digits;
# N! by GMP, an exact integer.
GMPY2 = """
import gmpy2, sys
n = %(n)d
gmpy2.get_context().precision = int(n * 3.3219280948873626) + 16
work = %(row)r
if work == "factorial":
    sys.stdout.write(str(gmpy2.fac(n)) + "\\n")
else:
    if work == "sqrt2": x = gmpy2.sqrt(gmpy2.mpfr(2))
    elif work == "recip7": x = 1 / gmpy2.mpfr(7)
    elif work == "pi": x = gmpy2.const_pi()
    else: x = gmpy2.mpfr(open(%(a)r).read().strip()) / gmpy2.mpfr(open(%(b)r).read().strip())
    sys.stdout.write(format(x, ".%%de" %% (n - 1)) + "\\n")
"""

# PARI/GP: realprecision N, every digit of it printed; N! exact.
GP = {
    "sqrt2": "print(sqrt(2))",
    "recip7": "print(1/7.)",
    "quotient": 'a=read("%(a)s");b=read("%(b)s");print(1.*a/b)',
    "pi": "print(Pi)",
    "factorial": "print(%(n)d!)",
}


def random_digits(rng, count):
    return str(rng.randint(1, 9)) + "".join(rng.choice("0123456789") for _ in range(count - 1))


def commands(side, row, n, sorvexc, engine, files):
    """(argv, stdin text) of one run of `side` on `row`, or None when it has no such run."""
    values = {"n": n, "row": row, "here": HERE, "a": files["a"], "b": files["b"],
              "exact": row == "factorial"}
    if side == "sorvexc":
        tokens = {"sqrt2": ["2", "sqrt"], "recip7": ["7", "inv"], "quotient": ["-f", files["rpn"]],
                  "pi": ["pi"], "factorial": [str(n), "!"]}[row]
        return [sorvexc, "-p", str(n)] + tokens, None
    if side == "decimal":
        return (None if row == "pi" else ([PYTHON, "-c", DECIMAL % values], None))
    if side == "gmpy2":
        return [PYTHON, "-c", GMPY2 % values], None
    if side == "gp":
        script = 'default(realprecision,%d);default(format,"g.%d");' % (n, n) + GP[row] % values + "\n"
        return ["gp", "-q", "-s", "512M"], script
    if side == "engine":
        operands = [files["a"], files["b"]] if row == "quotient" else []
        return [engine, row, str(n), os.path.join(os.path.dirname(files["a"]), "engine.txt")] + operands, None
    if side == "bc":
        return (["bc", "-q"], "scale=%d\n1/7\n" % n) if row == "recip7" else None
    raise ValueError(side)


def cpu_seconds_of_children():
    usage = resource.getrusage(resource.RUSAGE_CHILDREN)
    return usage.ru_utime + usage.ru_stime


def timed(argv, stdin_text, inside):
    """(elapsed, processor) seconds of one run to /dev/null, or None when it failed. The
    elapsed time is the one the run reports when it is timed `inside`; the processor time
    (user and system) is the whole process's, and counts less of what other programs on
    a busy machine take."""
    start, start_cpu = time.perf_counter(), cpu_seconds_of_children()
    done = subprocess.run(argv, input=stdin_text, text=True, stdout=subprocess.PIPE if inside else subprocess.DEVNULL,
                          stderr=subprocess.PIPE, env=dict(os.environ, BC_LINE_LENGTH="0"))
    elapsed, cpu = time.perf_counter() - start, cpu_seconds_of_children() - start_cpu
    if done.returncode != 0 or done.stderr.strip():
        print("  failed: %s: %s" % (argv[0], done.stderr.strip()[:200]), file=sys.stderr)
        return None
    return (float(done.stdout.split("seconds=")[1].split()[0]) if inside else elapsed), cpu


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("sorvexc")
    parser.add_argument("--digits", type=int, default=10**6)
    parser.add_argument("--rounds", type=int, default=3)
    parser.add_argument("--sides", default="sorvexc,gp,decimal,gmpy2,bc")
    parser.add_argument("--rows", default=",".join(ROWS))
    parser.add_argument("--engine", help="Sorvex's workload program of tools/bench-compare.sh")
    options = parser.parse_args()
    sides = options.sides.split(",")
    for side, program in (("gp", "gp"), ("bc", "bc")):
        if side in sides and not shutil.which(program):
            print("%s is not installed (apt-get install %s): left out" % (program, "pari-gp" if side == "gp" else side),
                  file=sys.stderr)
            sides.remove(side)
    if options.engine:
        options.engine = os.path.abspath(options.engine)
        sides.append("engine")
    rows = options.rows.split(",")
    n = options.digits
    with tempfile.TemporaryDirectory(prefix="sorvexc-runs-") as folder:
        rng = random.Random(SEED)
        files = {name: os.path.join(folder, name + ".txt") for name in ("a", "b", "rpn")}
        a, b = random_digits(rng, n), random_digits(rng, n)
        for name, text in (("a", a), ("b", b), ("rpn", a + "\n" + b + "\n/")):
            with open(files[name], "w") as file:
                file.write(text + "\n")
        times = {}
        for round_number in range(options.rounds):
            for row in rows:
                for side in sides:
                    command = commands(side, row, n, os.path.abspath(options.sorvexc), options.engine, files)
                    if command is None:
                        continue
                    seconds = timed(*command, inside=side == "engine")
                    times.setdefault((row, side), []).append(seconds)
                    print("round %d %s %s: %s" % (round_number + 1, row, side,
                                                  "failed" if seconds is None else "%.2f s, processor %.2f s" % seconds),
                          file=sys.stderr, flush=True)
    for clock, title in ((0, "elapsed"), (1, "processor (user and system)")):
        print_table(times, rows, sides, clock, "Run, N = %d, %s" % (n, title))


def print_table(times, rows, sides, clock, title):
    """Medians of one clock, and sorvexc's over each peer's."""
    def median(row, side):
        runs = times.get((row, side))
        if not runs or None in runs:
            return None
        return statistics.median(run[clock] for run in runs)

    print("| %s | %s | %s |" % (title, " | ".join(sides), " | ".join("/ " + s for s in sides[1:])))
    print("|---" * (2 * len(sides)) + "|")
    for row in rows:
        medians = [median(row, side) for side in sides]
        cells = ["%.2f s" % m if m is not None else "" for m in medians]
        ratios = ["%.2f" % (medians[0] / m) if medians[0] and m else "" for m in medians[1:]]
        print("| %s | %s | %s |" % (TITLES[row], " | ".join(cells), " | ".join(ratios)))
    print()


if __name__ == "__main__":
    main()
