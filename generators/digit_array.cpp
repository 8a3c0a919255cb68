#include "generators/digit_array.h"

#include <algorithm>
#include <utility>

namespace {

int leadingZeros(const BigNumber& x)
{
    int lead = 0;
    while (lead < x.length - 1 && x.digits[lead] == 0.0) {
        ++lead;
    }
    return lead;
}

}  // namespace

void handOver(BigNumber& target, BigNumber&& source)
{
    std::swap(target.digits, source.digits);
    std::swap(target.length, source.length);
    std::swap(target.negative, source.negative);
    std::swap(target.exponent, source.exponent);
}

BigNumber released(BigNumber& number)
{
    BigNumber value;
    handOver(value, std::move(number));
    return value;
}

BigNumber cutToDigits(const BigNumber& x, int digits)
{
    const int lead = leadingZeros(x);
    const int kept = std::min(x.length - lead, digits);
    BigNumber cut;
    delete[] cut.digits;
    cut.digits = new double[kept];
    std::copy(x.digits + lead, x.digits + lead + kept, cut.digits);
    cut.length = kept;
    cut.exponent = x.exponent - lead;
    cut.negative = x.negative;
    trimInPlace(cut);
    return cut;
}

BigNumber cutToDigits(BigNumber&& x, int digits)
{
    BigNumber cut = released(x);
    const int lead = leadingZeros(cut);
    cut.length = lead + std::min(cut.length - lead, digits);
    trimInPlace(cut);
    return cut;
}
