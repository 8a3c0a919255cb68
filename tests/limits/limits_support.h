#pragma once

// Helpers for the tests at the limits: the boundary a check draws, and digit counts
// worked out independently of the program (MPFR logarithms) or from the steps of its
// algorithms. Operands as long as the limits allow come from long_numbers.h.

#include <functional>

#include "long_numbers.h"
#include "number/big_number.h"
#include "precision/precision_scope.h"

// A family of operands, indexed by x, as one command's check meets them, and the
// measure that bounds it as the test works it out on its own: digits of the largest
// number built, the magnitude of the result's exponent, or the target of an iteration.
struct Boundary {
    const char* name;
    long long low;   // the check accepts x = low ...
    long long high;  // ... and refuses x = high with "Result too large"
    std::function<const char*(long long)> refusal;  // the check's answer for x
    std::function<long long(long long)> need;       // what the work for x holds
    long long limit;  // kMaxDigits, kMaxExponent or kMaxTargetDigits
    // How far below the limit the check may stop for x: what it must allow for and the
    // test does not count. 0 when the two agree to the digit.
    std::function<long long(long long)> slack;
    // When `need` is not the digits of the largest number built: those digits, which
    // must stay within kMaxDigits too.
    std::function<long long(long long)> work = nullptr;
};

// A slack that does not depend on x.
std::function<long long(long long)> fixedSlack(long long digits);

// The check accepts every x up to a boundary x* and refuses x* + 1 and `high`, where
// need(x*) <= limit (what it accepts fits) and need(x* + 1) + slack(x* + 1) > limit
// (it does not refuse much that would fit), and work(x*) <= kMaxDigits. Returns x*.
long long expectBoundary(const Boundary& boundary);

// Digits of n! and of base^n for n >= 1 and an integer base >= 2:
// floor(log10) + 1 from MPFR at 256 bits, without the program's code.
long long factorialDigits(long long n);
long long powerDigits(long long base, long long n);

// The smallest x in [low, high] whose need passes `limit`, given that need(high) does.
long long firstBeyond(long long low, long long high, const std::function<long long(long long)>& need,
                      long long limit);

// The work of the iterations, in digits of the largest number built, as the test works
// it out from the iteration the program runs, for an operand of n digits and exponent
// e at the precision g:
//  - the target is P = g + n + |e| + 1 digits;
//  - a pass cuts the estimate to P + 10 digits and the residual to the places down to
//    10^-(P+9), so the next estimate X + X*(residual) spans about 2P digits, and the
//    residual of the next pass, a*X^k worked out from the whole estimate, k times as
//    many plus the operand's digits;
//  - a root of order k other than 2 steps with c = 1/k, made to max(g, P/2) digits,
//    which widens each estimate by c's digits.
long long targetDigits(long long precision, long long digits, long long exponent);
long long reciprocalWork(long long precision, long long digits, long long exponent);
long long stepFactorDigits(long long precision, long long order, long long target);
long long rootWork(long long precision, long long order, long long digits, long long exponent);
