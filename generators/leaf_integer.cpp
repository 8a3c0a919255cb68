#include "generators/leaf_integer.h"

#include <algorithm>

namespace {

constexpr std::uint64_t kLeafBase = 1000000000;  // 10^9: nine decimal digits a limb
constexpr int kLeafBaseDigits = 9;               // digits

}  // namespace

LeafInteger::LeafInteger(std::uint32_t value)
{
    for (std::uint64_t rest = value; rest != 0; rest /= kLeafBase) {
        limbs.push_back(static_cast<std::uint32_t>(rest % kLeafBase));
    }
}

// With factor = high x 10^9 + low (both below 10^9), limb i of the product
// collects limb[i] x low + limb[i-1] x high + carry: below 2 x 10^18 plus a
// carry below 3 x 10^9, inside 64 bits.
LeafInteger& LeafInteger::multiplyBy(std::uint64_t factor)
{
    const std::uint64_t low = factor % kLeafBase;
    const std::uint64_t high = factor / kLeafBase;
    if (high == 0) {
        return multiplyByWord(low);
    }
    std::uint64_t carry = 0;
    std::uint64_t previous = 0;  // limb[i-1] before this pass overwrote it
    for (std::uint32_t& limb : limbs) {
        const std::uint64_t value = limb * low + previous * high + carry;
        previous = limb;
        limb = static_cast<std::uint32_t>(value % kLeafBase);
        carry = value / kLeafBase;
    }
    for (carry += previous * high; carry != 0; carry /= kLeafBase) {
        limbs.push_back(static_cast<std::uint32_t>(carry % kLeafBase));
    }
    return *this;
}

// The common case of a factor below 10^9: one word product a limb, below
// 10^18 plus a carry below 10^9.
LeafInteger& LeafInteger::multiplyByWord(std::uint64_t factor)
{
    std::uint64_t carry = 0;
    for (std::uint32_t& limb : limbs) {
        const std::uint64_t value = limb * factor + carry;
        limb = static_cast<std::uint32_t>(value % kLeafBase);
        carry = value / kLeafBase;
    }
    if (carry != 0) {
        limbs.push_back(static_cast<std::uint32_t>(carry));
    }
    return *this;
}

LeafInteger& LeafInteger::add(const LeafInteger& other)
{
    if (other.limbs.size() > limbs.size()) {
        limbs.resize(other.limbs.size(), 0);
    }
    std::uint32_t carry = 0;
    for (std::size_t i = 0; i < limbs.size(); ++i) {
        std::uint32_t sum = limbs[i] + carry + (i < other.limbs.size() ? other.limbs[i] : 0);
        carry = sum >= kLeafBase ? 1 : 0;
        limbs[i] = sum - carry * static_cast<std::uint32_t>(kLeafBase);
        if (carry == 0 && i >= other.limbs.size()) {
            break;
        }
    }
    if (carry != 0) {
        limbs.push_back(carry);
    }
    return *this;
}

LeafInteger& LeafInteger::subtract(const LeafInteger& other)
{
    std::uint32_t borrow = 0;
    for (std::size_t i = 0; i < limbs.size() && (borrow != 0 || i < other.limbs.size()); ++i) {
        const std::uint32_t taken = borrow + (i < other.limbs.size() ? other.limbs[i] : 0);
        borrow = limbs[i] < taken ? 1 : 0;
        limbs[i] = limbs[i] + borrow * static_cast<std::uint32_t>(kLeafBase) - taken;
    }
    while (!limbs.empty() && limbs.back() == 0) {
        limbs.pop_back();
    }
    return *this;
}

bool LeafInteger::isZero() const
{
    return limbs.empty();
}

bool LeafInteger::isLessThan(const LeafInteger& other) const
{
    if (limbs.size() != other.limbs.size()) {
        return limbs.size() < other.limbs.size();
    }
    return std::lexicographical_compare(limbs.rbegin(), limbs.rend(), other.limbs.rbegin(),
                                        other.limbs.rend());
}

// Nine digits a limb, the top limb's leading zeros included; trim drops them
// (and turns no limbs at all into the zero form).
BigNumber LeafInteger::toBigNumber(bool negative) const
{
    const int count = static_cast<int>(limbs.size()) * kLeafBaseDigits;
    BigNumber number;
    double* fresh = new double[count];
    delete[] number.digits;
    number.digits = fresh;
    double* digit = number.digits + count;
    for (std::uint32_t limb : limbs) {
        for (int i = 0; i < kLeafBaseDigits; ++i) {
            *--digit = limb % 10;
            limb /= 10;
        }
    }
    number.length = count;
    number.exponent = count - 1;
    number.negative = negative ? 1 : 0;
    number.trim();
    return number;
}
