#pragma once

// A second, independent test of a product: its digits, read as a number, must
// equal x times y modulo the prime 2^31 - 1. A digit wrong by d at place m shifts
// the residue by d * 10^m, never 0 modulo this prime for |d| < 2^31, so a single
// wrong digit is always caught, and several escape only if their shifts cancel
// exactly.
//
// The residues are taken inside passes the product makes anyway, over the
// numbers' digits in base B = 10^k (k digits a coefficient): those of the
// operands from the lowest coefficient up while they are loaded into the
// transform (convolution.cpp), that of the product from its highest digits down
// while they are written (ResidueFromHigh). No pass reads the digits again.

constexpr unsigned long long kResiduePrime = 2147483647;  // 2^31 - 1

// x modulo kResiduePrime, up to a multiple of it: below 2^33 for any x below
// 2^63, since 2^31 is 1 modulo 2^31 - 1. One step, cheaper than a division, for the
// chains of residues that pass from one coefficient to the next.
inline unsigned long long folded(unsigned long long x)
{
    return (x & kResiduePrime) + (x >> 31);
}

// base^exponent modulo kResiduePrime, exponent >= 0.
unsigned long long residuePower(unsigned long long base, long long exponent);

// The residue of a number read from its most significant part: appending a part
// below `scale` (a power of ten, at most 10^8) makes it value * scale + part, which
// stays below 2^61 before it is folded.
struct ResidueFromHigh {
    void append(unsigned long long part, unsigned long long scale) { value = folded(value * scale + part); }

    unsigned long long value = 0;  // up to a multiple of the prime
};

// Whether `product` is the residue of x times y; each up to a multiple of the prime.
bool residuesAgree(unsigned long long x, unsigned long long y, unsigned long long product);
