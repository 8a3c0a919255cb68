#pragma once

#include "number/correctly_rounded.h"

// Euler's constant gamma enclosed to about `digits` significant digits, by Brent and McMillan's
// formula: with n > 0 and the sums over k >= 0
//     B = sum (n^k / k!)^2,   A = sum (n^k / k!)^2 H_k,   H_k = 1 + 1/2 + ... + 1/k,
// gamma = A / B - ln n - E with 0 < E < pi e^-4n. Both sums are taken by binary
// splitting over the terms 1 .. K: with p(k) = n^2, q(k) = k^2 and the harmonic
// parts c(k) / d(k) = 1 / k, a range keeps P, Q, T (of B), D, C (of H) and V (of A):
//     leaf k:  P = n^2, Q = k^2, D = k, C = 1, T = n^2, V = n^2,
//     join:    P = Pl Pr, Q = Ql Qr, D = Dl Dr, C = Cl Dr + Cr Dl,
//              T = Tl Qr + Pl Tr,
//              V = Dr (Qr Vl + Cl Pl Tr) + Dl Pl Vr,
// and then B = 1 + T / Q, A = V / (D Q), so A / B = V / (D (Q + T)).
Enclosure eulerGammaEnclosure(int digits);

// Digits of the longest number eulerGammaEnclosure builds for `digits` (an upper bound).
long long eulerGammaWorkDigits(long long digits);
