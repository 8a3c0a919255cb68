/*
 * Handing over, releasing and cutting BigNumber digit arrays without copying them. handOver swaps
 * all four fields; released builds on it; both cutToDigits forms skip droppedZeros leading zeros,
 * keep at most `digits` more, and trim.
 */
#include "generators/digit_array.h"

#include <algorithm>
#include <utility>

#include "number/zero_form.h"

namespace {

// Leading zero digits a cut drops: all but the last of a zero.
int droppedZeros(const BigNumber& x)
{
    // The cap at length - 1 always leaves at least one digit.
    return std::min(leadingZeroDigits(x), x.length - 1);
}

}  // namespace

void handOver(BigNumber& target, BigNumber&& source)
{
    // Swapping lets source's destructor free target's old array.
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
    const int lead = droppedZeros(x);
    const int kept = std::min(x.length - lead, digits);
    BigNumber cut;
    double* fresh = new double[kept];
    delete[] cut.digits;
    cut.digits = fresh;
    std::copy(x.digits + lead, x.digits + lead + kept, cut.digits);
    cut.length = kept;
    // Each dropped leading zero lowers the exponent by one: exponent 2 with one dropped gives 1.
    cut.exponent = x.exponent - lead;
    cut.negative = x.negative;
    trimInPlace(cut);
    return cut;
}

BigNumber cutToDigits(BigNumber&& x, int digits)
{
    BigNumber cut = released(x);
    const int lead = droppedZeros(cut);
    // The leading zeros stay in the array, so the exponent stands; only length shrinks.
    cut.length = lead + std::min(cut.length - lead, digits);
    trimInPlace(cut);
    return cut;
}
