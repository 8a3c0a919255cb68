"""The calling convention shared by every in-process timed side of tools/bench-compare.sh.

    PROGRAM WORKLOAD N RESULT_FILE [OPERAND_FILE_A OPERAND_FILE_B]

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
    """workloads: name -> (takes_operands, exact, compute(n, a, b) -> value). The library
    has use_precision(digits), read_operand(text, digits) and to_text(value, digits), where
    digits is None for an exact workload, else the significant decimal digits to compute."""
    if len(sys.argv) < 4 or sys.argv[1] not in workloads or not sys.argv[2].isdigit():
        sys.exit("usage: %s WORKLOAD N RESULT_FILE [OPERAND_FILE_A OPERAND_FILE_B]; workloads: %s"
                 % (sys.argv[0], " ".join(workloads)))
    takes_operands, exact, compute = workloads[sys.argv[1]]
    if len(sys.argv) != (6 if takes_operands else 4):
        sys.exit("%s takes %s" % (sys.argv[1], "two operand files" if takes_operands else "no operands"))
    n = int(sys.argv[2])
    digits = None if exact else n + GUARD_DIGITS
    library.use_precision(digits)
    operands = [library.read_operand(open(path).read().strip(), digits) for path in sys.argv[4:6]]
    a, b = operands or (None, None)

    start = time.perf_counter()
    text = library.to_text(compute(n, a, b), digits)
    elapsed = time.perf_counter() - start

    with open(sys.argv[3], "w") as result:
        result.write(text)
    print("seconds=%.6f" % elapsed)
