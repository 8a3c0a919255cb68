/*
 * Computes powers modulo 2^31 - 1 by repeated squaring, and tests a product's residue against its
 * operands' residues, first reducing every factor below the prime.
 */
#include "fft/residue_check.h"

unsigned long long residuePower(unsigned long long base, long long exponent)
{
    unsigned long long result = 1;
    unsigned long long square = base % kResiduePrime;
    // Each set bit of the exponent, lowest first, multiplies in base^(2^i); both factors stay
    // below 2^31, so every product stays below 2^62.
    for (long long rest = exponent; rest > 0; rest /= 2) {
        if (rest % 2 == 1) {
            result = result * square % kResiduePrime;
        }
        square = square * square % kResiduePrime;
    }
    return result;
}

bool residuesAgree(unsigned long long x, unsigned long long y, unsigned long long product)
{
    return (x % kResiduePrime) * (y % kResiduePrime) % kResiduePrime == product % kResiduePrime;
}
