"""Whether two sides' decimal results agree on the digits they share."""
from sides import CONSTANT, EXACT

INEXACT_TOLERANCE = 3  # digits: a result at precision N must share N - 3 significant digits


def normalize(text):
    """Decimal text in any of the sides' forms ("-12.5", ".05", "1.5e3", "0.125e1", "1.2E+5")
    as (negative, significant digits without leading or trailing zeros, power of ten of
    the first of them). Zero is (False, "", 0)."""
    text = text.strip()
    negative = text.startswith("-")
    mantissa, _, power = text.lstrip("+-").lower().partition("e")
    whole, _, fraction = mantissa.partition(".")
    digits = whole + fraction
    significant = digits.lstrip("0").rstrip("0")
    if not significant:
        return False, "", 0
    leading_zeros = len(digits) - len(digits.lstrip("0"))
    return negative, significant, len(whole) - 1 + int(power or 0) - leading_zeros


def common_prefix_length(a, b):
    """Found by halving: each step compares slices in one call, fast on millions of digits."""
    low, high = 0, min(len(a), len(b))
    while low < high:
        middle = (low + high + 1) // 2
        if a[:middle] == b[:middle]:
            low = middle
        else:
            high = middle - 1
    return low


def shared_digits(a, b):
    """Leading significant digits two normalized values share; zeros stand for the digits
    a trimmed value no longer spells out."""
    if a[0] != b[0] or a[2] != b[2]:
        return 0
    width = max(len(a[1]), len(b[1]))
    return common_prefix_length(a[1].ljust(width, "0"), b[1].ljust(width, "0"))


def compare(kind, n, text, reference_text):
    """(agrees, what to show) for one result against the reference's."""
    value, reference = normalize(text), normalize(reference_text)
    if kind == EXACT:
        if value == reference:
            return True, "exact"
        if value[2] != reference[2] or value[0] != reference[0]:
            return False, "DIFFER: size or sign"
        return False, "DIFFER at digit %d" % (shared_digits(value, reference) + 1)
    if kind == CONSTANT:
        # One integer digit, then the N places; neither side's digits beyond count.
        cut = lambda v: (v[0], v[1][:n + 1], v[2])
        places = max(shared_digits(cut(value), cut(reference)) - 1, 0)
        return places >= n, ("all N places" if places >= n else "DIFFER: %d places" % places)
    shared = shared_digits(value, reference)
    return shared >= n - INEXACT_TOLERANCE, ("N%+d" % (shared - n) if shared >= n - INEXACT_TOLERANCE
                                              else "DIFFER: N%+d" % (shared - n))
