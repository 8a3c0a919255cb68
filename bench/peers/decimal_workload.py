"""Python's decimal module (libmpdec) on one workload of tools/bench-compare.sh.
Calling convention: peer_protocol.py. Exact results are computed at decimal.MAX_PREC,
inexact ones at N + GUARD_DIGITS significant digits. libmpdec has no pi."""
import decimal
from decimal import Decimal

import peer_protocol

LEAF_FACTORS = 16  # factors multiplied as machine-size integers before the product tree


class Libmpdec:
    def use_precision(self, digits):
        decimal.setcontext(decimal.Context(prec=digits or decimal.MAX_PREC,
                                           Emax=decimal.MAX_EMAX, Emin=decimal.MIN_EMIN))

    def read_operand(self, text, digits):
        return Decimal(text)  # exact, whatever the context's precision

    def to_text(self, value, digits):
        return str(value)


def range_product(low, high):
    """(low + 1) x ... x high, halving the range so that the large factors are balanced."""
    if high - low <= LEAF_FACTORS:
        product = 1
        for factor in range(low + 1, high + 1):
            product *= factor
        return Decimal(product)
    middle = (low + high) // 2
    return range_product(low, middle) * range_product(middle, high)


WORKLOADS = {
    "product": (2, True, lambda n, a, b: a * b),
    "quotient": (2, False, lambda n, a, b: a / b),
    "recip7": (0, False, lambda n: 1 / Decimal(7)),
    "sqrt2": (0, False, lambda n: Decimal(2).sqrt()),
    # No cube root in libmpdec: 2 to the power 1/3 (that exponent rounded to the precision).
    "cbrt2": (0, False, lambda n: Decimal(2) ** (1 / Decimal(3))),
    "e": (0, False, lambda n: Decimal(1).exp()),
    "factorial": (0, True, lambda n: range_product(0, n)),
    "pow3": (0, True, lambda n: Decimal(3) ** n),
}

if __name__ == "__main__":
    peer_protocol.run(Libmpdec(), WORKLOADS)
