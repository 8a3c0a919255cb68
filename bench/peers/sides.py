"""The workloads of the comparison and the sides that compute them."""
import os

HERE = os.path.dirname(os.path.abspath(__file__))
PYTHON = "/usr/bin/python3"  # Debian's, the one python3-gmpy2 installs for

# How a result is checked against the reference side:
#   exact:    every digit identical;
#   inexact:  computed at precision N: at least N - INEXACT_TOLERANCE significant digits shared;
#   constant: cut at N decimal places: all N places identical.
EXACT, INEXACT, CONSTANT = "exact", "inexact", "constant"

# The operand files (compare.py's write_operands): a, b and c, N-digit integers; long, the
# 2N digits of a followed by those of b; prime, the first prime from a on.
WORKLOADS = {  # name -> (how it is checked, the operand files it takes)
    "product": (EXACT, ("a", "b")),      # a x b, two N-digit integers
    "quotient": (INEXACT, ("a", "b")),   # a / b at precision N
    "recip7": (INEXACT, ()),             # 1/7 at precision N
    "sqrt2": (INEXACT, ()),              # square root of 2 at precision N
    "cbrt2": (INEXACT, ()),              # cube root of 2 at precision N
    "pi": (CONSTANT, ()),                # to N places
    "e": (CONSTANT, ()),                 # to N places
    "factorial": (EXACT, ()),            # N!
    "pow3": (EXACT, ()),                 # 3^N
    "mod": (EXACT, ("long", "a")),       # a 2N-digit number mod an N-digit one, floored
    "idiv": (EXACT, ("long", "a")),      # its floored integer quotient
    "gcd": (EXACT, ("a", "b")),          # gcd of two N-digit numbers
    "powmod": (EXACT, ("a", "b", "c")),  # a^b mod c
    "isprime": (EXACT, ("prime",)),      # the prime test of an N-digit prime: 1
    "sin": (INEXACT, ("a",)),            # sin(a / 10^N) at precision N: an N-digit argument below 1
    "atan": (INEXACT, ("a",)),           # atan(a / 10^N) at precision N
    "catalan": (INEXACT, ()),            # Catalan's constant to N significant digits
    "ln": (INEXACT, ("a",)),             # ln of a's N digits read as d.ddd..., at precision N
    "exp": (INEXACT, ("a",)),            # e^x, x a's N digits read as 0.ddd..., at precision N
    "ln2": (INEXACT, ()),                # ln 2 to N significant digits
    "euler": (INEXACT, ()),              # Euler's gamma to N significant digits
}

# Timed against GMP alone.
INTEGER_WORKLOADS = ("mod", "idiv", "gcd", "powmod", "isprime")
# The functions and constants, timed against MPFR alone: Python's decimal takes minutes
# for exp and ln beyond 10^4 places, and bc's series longer.
FUNCTIONS = ("ln", "exp", "ln2", "euler", "sin", "atan", "catalan")


class Side:
    """One program computing workloads. limits: workload -> largest N run (None: no limit),
    for the workloads this side computes at all."""

    def __init__(self, name, label, limits, program=None, timed_inside=True):
        self.name = name
        self.label = label
        self.limits = limits
        self.program = program  # the command before the arguments of peer_protocol.py
        self.timed_inside = timed_inside  # prints "seconds=" itself

    def command(self, workload, n, result_path, operand_paths):
        """(argv, stdin path or None, stdout path or None) for one run."""
        return self.program + [workload, str(n), result_path] + operand_paths, None, None


class BcSide(Side):
    """GNU bc, timed from outside: its start-up and the parsing of the operands count too
    (both small beside the work at these sizes)."""

    def command(self, workload, n, result_path, operand_paths):
        script_path = result_path + ".bc"
        with open(script_path, "w") as script:
            script.write(bc_script(workload, n, [open(path).read().strip() for path in operand_paths]))
        math_library = ["-l"] if workload in ("cbrt2", "pi", "e") else []
        return ["bc", "-q"] + math_library, script_path, result_path


def bc_script(workload, n, operands):
    # bc's scale counts the places after the point; every inexact result here is about 1.
    places = "scale=%d\n" % (n + 10)
    assignments = "".join("%s=%s\n" % (name, value) for name, value in zip("ab", operands))
    return assignments + {
        "product": "a*b\n",
        "quotient": places + "a/b\n",
        "recip7": places + "1/7\n",
        "sqrt2": places + "sqrt(2)\n",
        "cbrt2": places + "e(l(2)/3)\n",
        "pi": places + "4*a(1)\n",
        "e": places + "e(1)\n",
        "factorial": "f=1\nfor(i=2;i<=%d;i++) f*=i\nf\n" % n,
        "pow3": "3^%d\n" % n,
    }[workload]


def python_script(name):
    return [PYTHON, os.path.join(HERE, name)]


def all_workloads(limit=None, **exceptions):
    return {workload: exceptions.get(workload, limit) for workload in WORKLOADS}


SIDES = [
    # The prime test of an N-digit prime, and a power mod of N-digit operands, take
    # minutes beyond 10^4 digits.
    Side("sorvex", "Sorvex", all_workloads(isprime=10**4, powmod=10**4)),  # its program is the one built for the run
    # Python's decimal module. Its exp takes minutes beyond 10^4 places, and its power
    # with the exponent 1/3 longer still.
    Side("libmpdec", "libmpdec", {"product": None, "quotient": None, "recip7": None, "sqrt2": None,
                                  "cbrt2": 10**4, "e": 10**4, "factorial": None, "pow3": None},
         python_script("decimal_workload.py")),
    Side("gmp", "GMP", {"product": None, "factorial": None, "pow3": None, "mod": None, "idiv": None, "gcd": None,
                        "powmod": 10**4, "isprime": 10**4}, python_script("gmpy2_workload.py")),
    Side("mpfr", "MPFR", {"quotient": None, "recip7": None, "sqrt2": None, "cbrt2": None,
                          "pi": None, "e": None, "sin": None, "atan": None, "catalan": None, "ln": None,
                          "exp": None, "ln2": None, "euler": None},
         python_script("gmpy2_workload.py")),
    # Measured here: a/b at 2*10^4 digits 2.4 s (10^5: about a minute); sqrt(2) at 2*10^4
    # 11 s; the series of bc -l for cube root, pi and e take seconds at 2000 digits already;
    # 10^4! 0.6 s (10^5!: over a minute).
    BcSide("bc", "bc", {workload: limit for workload, limit in all_workloads(
        2 * 10**4, product=10**5, recip7=None, pow3=None, cbrt2=2000, pi=2000, e=2000, factorial=10**4).items()
        if workload not in INTEGER_WORKLOADS + FUNCTIONS}, timed_inside=False),
]

# The side whose result the others are checked against: the first of these that finished.
REFERENCE_ORDER = ["gmp", "mpfr", "libmpdec", "bc"]
