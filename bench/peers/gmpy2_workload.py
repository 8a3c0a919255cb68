"""GMP (integers) and MPFR (binary floating point) through gmpy2 on one workload of
tools/bench-compare.sh. Calling convention: peer_protocol.py. GMP computes the exact
workloads; MPFR computes the inexact ones with the bits of N + GUARD_DIGITS decimal
digits and converts them to that many decimal digits."""
import math

import gmpy2
from gmpy2 import mpfr, mpz

import peer_protocol

GUARD_BITS = 16  # beyond the bits of the decimal digits asked for


class GmpAndMpfr:
    def use_precision(self, digits):
        if digits is not None:
            gmpy2.get_context().precision = math.ceil(digits * math.log2(10)) + GUARD_BITS

    def read_operand(self, text, digits):
        return mpz(text) if digits is None else mpfr(text)  # an N-digit integer fits exactly

    def to_text(self, value, digits):
        if digits is None:
            return str(value)
        mantissa, exponent, _ = value.digits(10, digits)  # value = 0.mantissa x 10^exponent
        sign = "-" if mantissa.startswith("-") else ""
        return "%s0.%se%d" % (sign, mantissa.lstrip("-"), exponent)


WORKLOADS = {
    "product": (True, True, lambda n, a, b: a * b),
    "factorial": (False, True, lambda n, a, b: gmpy2.fac(n)),
    "pow3": (False, True, lambda n, a, b: mpz(3) ** n),
    "quotient": (True, False, lambda n, a, b: a / b),
    "recip7": (False, False, lambda n, a, b: 1 / mpfr(7)),
    "sqrt2": (False, False, lambda n, a, b: gmpy2.sqrt(mpfr(2))),
    "cbrt2": (False, False, lambda n, a, b: gmpy2.cbrt(mpfr(2))),
    "pi": (False, False, lambda n, a, b: gmpy2.const_pi()),
    "e": (False, False, lambda n, a, b: gmpy2.exp(mpfr(1))),
    # The operand's N digits as d.ddd... and 0.ddd...: a division by a power of ten, off by
    # half a unit of the last bit, far below the N - 3 digits checked.
    "ln": (True, False, lambda n, a, b: gmpy2.log(a / mpfr(10) ** (n - 1))),
    "exp": (True, False, lambda n, a, b: gmpy2.exp(a / mpfr(10) ** n)),
    "ln2": (False, False, lambda n, a, b: gmpy2.const_log2()),
    "euler": (False, False, lambda n, a, b: gmpy2.const_euler()),
}

if __name__ == "__main__":
    peer_protocol.run(GmpAndMpfr(), WORKLOADS)
