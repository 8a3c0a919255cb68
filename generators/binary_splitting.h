#pragma once

#include <cstdint>

#include "number/big_number.h"

// Binary splitting of a series sum_{k >= 0} t_k whose terms are
//     t_k = a(k) x p(1)...p(k) / (q(1)...q(k))   (the empty products for k = 0 are 1),
// given by the small integers p(k), q(k) and a(k), with p(0) = q(0) = 1. For a
// range of terms [first, end) let
//     P = p(first)...p(end - 1),   Q = q(first)...q(end - 1),
//     T = Q x sum_{first <= k < end} a(k) p(first)...p(k) / (q(first)...q(k)),
// all exact integers; then sum_{k < n} t_k = T / Q for the range [0, n).
// Two neighbouring ranges join as P = P1 P2, Q = Q1 Q2, T = T1 Q2 + P1 T2, so
// the products grow evenly up the tree and their cost stays quasi-linear.

// One term's factors; each must be below 10^18, p(k) is pHigh x pLow and q(k) is
// qHigh x qLow.
struct TermFactors {
    std::uint64_t pHigh;
    std::uint64_t pLow;
    bool pNegative;
    std::uint64_t qHigh;
    std::uint64_t qLow;
    std::uint64_t a;
    std::uint64_t pSecond = 1;  // a second factor of p(k), for a p too large for one word
};

struct SplitSeries {
    TermFactors (*term)(int k);
    bool hasNumerators;  // false: every p(k) is 1, so P stays 1 and is never multiplied
    int leafTerms;       // terms summed term by term in machine words at each leaf
};

struct SplitSums {
    BigNumber p;  // 1 where the caller asked for no numerator product
    BigNumber q;
    BigNumber t;
};

// Q and T of the first termCount terms (termCount >= 1); P is not formed.
SplitSums splitSums(const SplitSeries& series, int termCount);
