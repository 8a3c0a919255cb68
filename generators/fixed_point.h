#pragma once

// Limbs of every FixedPoint. The pi and e generators set it before they make
// their first value; it must not change while any FixedPoint exists.
extern int g_limbCount;

constexpr int kLimbBase = 10000;  // four decimal digits per limb
constexpr int kLimbDigits = 4;     // decimal digits per limb

// A fixed-point number of g_limbCount base-10000 limbs: limb 0 is the integer
// part, limb i (i >= 1) the i-th group of four decimals after the point.
// Value: sum of limbs[i] x 10000^(-i). In a normal value every limb lies in
// 0..9999; a difference below zero leaves limb 0 negative and the fraction
// limbs in complement form. Just what a series of small-integer divisions
// needs: products and quotients by a positive int, sums, differences and a
// zero test. Every intermediate is 64-bit, so any positive int k is safe.
class FixedPoint {
public:
    int* limbs;  // g_limbCount limbs, owned

    FixedPoint();  // limbs left unset: assign before reading
    explicit FixedPoint(int integerPart);
    FixedPoint(const FixedPoint& other);
    FixedPoint& operator=(FixedPoint other);
    ~FixedPoint();

    // x k, exact; a carry out of limb 0 is dropped (the integer part is kept modulo 10000).
    FixedPoint& multiplyByInt(int k);
    FixedPoint multipliedByInt(int k) const;

    // / k, truncated: the remainder after the last limb is dropped.
    FixedPoint& divideByInt(int k);
    FixedPoint dividedByInt(int k) const;

    // Limb-wise sums; a carry out of limb 0 is dropped, and limb 0 takes no
    // borrow (it goes negative instead).
    FixedPoint& add(FixedPoint other);
    FixedPoint& subtract(FixedPoint other);

    bool isZero() const;
};
