"""The calling convention shared by every in-process timed side of tools/bench-compare.sh.

    PROGRAM WORKLOAD N RESULT_FILE [OPERAND_FILE ...]

with as many operand files as the workload takes (sides.py).

The time (perf_counter, inside the process) covers the computation and the conversion
of the result to decimal text; reading the operands before and writing the text to
RESULT_FILE after are outside it. Prints "seconds=<elapsed>".
"""
import sys
import time

# Digits computed beyond N by the inexact peers, so that their first N digits are settled
# and can serve as the reference for the digits Sorvex computes at precision N.
GUARD_DIGITS = 10


def run(library, workloads):
    """workloads: name -> (operand files taken, exact, compute(n, *operands) -> value). The library
    has use_precision(digits), read_operand(text, digits) and to_text(value, digits), where
    digits is None for an exact workload, else the significant decimal digits to compute."""
    if len(sys.argv) < 4 or sys.argv[1] not in workloads or not sys.argv[2].isdigit():
        sys.exit("usage: %s WORKLOAD N RESULT_FILE [OPERAND_FILE ...]; workloads: %s"
                 % (sys.argv[0], " ".join(workloads)))
    taken, exact, compute = workloads[sys.argv[1]]
    if len(sys.argv) != 4 + taken:
        sys.exit("%s takes %d operand files" % (sys.argv[1], taken))
    n = int(sys.argv[2])
    digits = None if exact else n + GUARD_DIGITS
    library.use_precision(digits)
    operands = [library.read_operand(open(path).read().strip(), digits) for path in sys.argv[4:]]

    start = time.perf_counter()
    text = library.to_text(compute(n, *operands), digits)
    elapsed = time.perf_counter() - start

    with open(sys.argv[3], "w") as result:
        result.write(text)
    print("seconds=%.6f" % elapsed)
