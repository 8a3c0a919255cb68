#pragma once

#include "number/correctly_rounded.h"

// sinh, cosh and tanh of a nonzero exact decimal x, enclosed to about `digits`
// significant digits, from a = e^|x| and b = 1/a:
//     sinh |x| = (a - b) / 2,  cosh x = (a + b) / 2,  tanh |x| = (a - b) / (a + b).
// a - b cancels about -log10 |x| leading digits for a small x, so a and b are
// made with that many digits more. Where x is so small that x^3 is below the
// digits asked relative to x, sinh x and tanh x are x within |x|^3 / 3; where
// |x| is so large that e^-2|x| is below them, sinh |x| and cosh x are a / 2 and
// tanh |x| is 1.
Enclosure sinhEnclosure(const BigNumber& x, int digits);
Enclosure coshEnclosure(const BigNumber& x, int digits);
Enclosure tanhEnclosure(const BigNumber& x, int digits);
