#include "number/short_operand.h"


namespace {

bool isShort(const BigNumber& number)
{
    return number.length <= kShortOperandDigits;
}

// The integer that the digits spell, leading zeros and all: the number is
// that integer times 10^lastDigitPower.
int digitsAsInt(const BigNumber& number)
{
    int value = 0;
    for (int i = 0; i < number.length; ++i) {
        value = value * 10 + static_cast<int>(number.digits[i]);
    }
    return value;
}

int lastDigitPower(const BigNumber& number)
{
    return number.exponent - number.length + 1;
}

// multiplyByInt leaves |number| x (the factor's digits) trimmed and not
// negative; the factor's power of ten and the sign of the product follow.
// A zero product keeps the one zero form.
void scaleByShort(BigNumber& number, const BigNumber& factor)
{
    const int negative = (number.negative != 0) != (factor.negative != 0) ? 1 : 0;
    const int multiplier = digitsAsInt(factor);
    if (multiplier == 0) {
        number.assign(g_zero);
        return;
    }
    number.multiplyByInt(multiplier);
    if (isZeroForm(number)) {
        return;
    }
    number.exponent += lastDigitPower(factor);
    number.negative = negative;
}

BigNumber scaledCopy(const BigNumber& number, const BigNumber& factor)
{
    BigNumber product(number);
    scaleByShort(product, factor);
    return product;
}

}  // namespace

BigNumber productOf(const BigNumber& a, const BigNumber& b)
{
    if (isShort(b)) {
        return scaledCopy(a, b);
    }
    if (isShort(a)) {
        return scaledCopy(b, a);
    }
    return a.times(b);
}

void multiplyBy(BigNumber& number, const BigNumber& factor)
{
    if (isShort(factor)) {
        scaleByShort(number, factor);
    } else {
        number.assign(productOf(number, factor));
    }
}
