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
    "product": (2, True, lambda n, a, b: a * b),
    "factorial": (0, True, lambda n: gmpy2.fac(n)),
    "pow3": (0, True, lambda n: mpz(3) ** n),
    "mod": (2, True, lambda n, a, b: gmpy2.f_mod(a, b)),
    "idiv": (2, True, lambda n, a, b: gmpy2.f_div(a, b)),
    "gcd": (2, True, lambda n, a, b: gmpy2.gcd(a, b)),
    "powmod": (3, True, lambda n, x, y, m: gmpy2.powmod(x, y, m)),
    # mpz_probab_prime_p with 25 rounds: 1 for a probable prime, 0 otherwise.
    "isprime": (1, True, lambda n, p: mpz(1 if gmpy2.is_prime(p, 25) else 0)),
    "quotient": (2, False, lambda n, a, b: a / b),
    "recip7": (0, False, lambda n: 1 / mpfr(7)),
    "sqrt2": (0, False, lambda n: gmpy2.sqrt(mpfr(2))),
    "cbrt2": (0, False, lambda n: gmpy2.cbrt(mpfr(2))),
    "pi": (0, False, lambda n: gmpy2.const_pi()),
    "e": (0, False, lambda n: gmpy2.exp(mpfr(1))),
    "sin": (1, False, lambda n, a: gmpy2.sin(a / mpfr(10) ** n)),
    "atan": (1, False, lambda n, a: gmpy2.atan(a / mpfr(10) ** n)),
    "catalan": (0, False, lambda n: gmpy2.const_catalan()),
    # The operand's N digits as d.ddd... and 0.ddd...: a division by a power of ten, off by
    # half a unit of the last bit, far below the N - 3 digits checked.
    "ln": (1, False, lambda n, a: gmpy2.log(a / mpfr(10) ** (n - 1))),
    "exp": (1, False, lambda n, a: gmpy2.exp(a / mpfr(10) ** n)),
    "ln2": (0, False, lambda n: gmpy2.const_log2()),
    "euler": (0, False, lambda n: gmpy2.const_euler()),
}

if __name__ == "__main__":
    peer_protocol.run(GmpAndMpfr(), WORKLOADS)
