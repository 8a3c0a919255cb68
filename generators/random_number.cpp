#include <cstdlib>
#include <ctime>

#include "generators/generators.h"

namespace {

// Seeds the standard generator on the first call of a run only, so that
// later numbers continue its sequence instead of repeating the first.
void seedOncePerRun()
{
    static bool seeded = false;
    if (!seeded) {
        std::srand(static_cast<unsigned>(std::time(nullptr)));
        seeded = true;
    }
}

}  // namespace

// The digits are drawn most significant first; trimming drops the leading
// zeros (lowering the exponent) and the trailing ones (implied by it), and
// turns no digits at all (a precision of 0) into zero.
BigNumber randomNumber(int digitCount)
{
    seedOncePerRun();
    BigNumber number = BigNumber::ofLength(digitCount, digitCount - 1);
    for (int i = 0; i < digitCount; ++i) {
        number.digits[i] = std::rand() % 10;
    }
    number.trim();
    return number;
}
