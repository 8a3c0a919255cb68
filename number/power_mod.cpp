#include "number/power_mod.h"

#include "fft/cancellation.h"
#include "number/exact_sum.h"
#include "number/integer_division.h"
#include "number/integer_steps.h"
#include "number/work_context.h"

namespace {

// The powers x^0 .. x^9 of one decimal digit of the exponent.
constexpr int kDigitPowers = 10;

}  // namespace

// Decimal digits of y from the first: r = r^10 x^d at each digit d, with r^10 as
// ((r^2)^2 r)^2, so no conversion of y to binary is needed.
BigNumber powerIn(const Modulus& modulus, const BigNumber& x, const BigNumber& y)
{
    BigNumber powers[kDigitPowers];
    powers[0] = modulus.reduce(g_one);
    for (int d = 1; d < kDigitPowers; ++d)
        powers[d] = modulus.product(powers[d - 1], x);
    const long long digits = wholeDigits(y);
    BigNumber r = powers[0];
    for (long long power = digits - 1; power >= 0; --power) {
        throwIfCancelled();
        reportProgress(digits - 1 - power, digits);
        if (power < digits - 1) {
            const BigNumber fifth = modulus.product(modulus.square(modulus.square(r)), r);
            r = modulus.square(fifth);
        }
        const int d = static_cast<int>(digitAtPower(y, power));
        if (d != 0)
            r = power == digits - 1 ? powers[d] : modulus.product(r, powers[d]);
    }
    return r;
}

BigNumber powerModulo(const BigNumber& x, const BigNumber& y, const BigNumber& m)
{
    const Modulus modulus(m, 2 * wholeDigits(m));
    BigNumber r = powerIn(modulus, floorDivision(x, modulus.value()).remainder, y);
    if (m.negative && !isZeroForm(r))
        r = exactDifference(r, modulus.value());
    return r;
}
