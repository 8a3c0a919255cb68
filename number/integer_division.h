#pragma once

#include "number/big_number.h"

// Exact division of whole numbers: a quotient estimate from the Newton iterations to
// a relative precision (newton_relative_digits.h) on the leading digits alone, made
// exact by one correction of its remainder.

struct QuotientAndRemainder {
    BigNumber quotient;
    BigNumber remainder;
};

// |a| = q |b| + r with 0 <= r < |b|, for whole a and b, b nonzero.
QuotientAndRemainder divisionOfMagnitudes(const BigNumber& a, const BigNumber& b);

// Floored division: a = q b + r with r zero or of b's sign and |r| < |b|, q the floor
// of a / b, as stack calculators give the integer quotient and mod.
QuotientAndRemainder floorDivision(const BigNumber& a, const BigNumber& b);

// Remainders by one modulus m many times over (powers modulo m): its reciprocal is
// worked out once, to the digits the quotients of the largest operand need, and each
// remainder then costs two products (a Barrett reduction).
class Modulus {
public:
    // m nonzero and whole; the operands to reduce have at most `operandDigits` digits.
    Modulus(const BigNumber& m, long long operandDigits);

    // x mod |m| in [0, |m|), for a whole x of at most operandDigits digits.
    BigNumber reduce(const BigNumber& x) const;
    BigNumber product(const BigNumber& a, const BigNumber& b) const { return reduce(a.times(b)); }
    BigNumber square(const BigNumber& a) const { return reduce(a.square()); }
    const BigNumber& value() const { return magnitude; }

private:
    BigNumber magnitude;  // |m|, trimmed
    BigNumber inverse;    // 1 / |m|'s leading digits, to the quotients' digits and a guard
    int leading;          // digits of the operands and of |m| that the estimate reads
};
