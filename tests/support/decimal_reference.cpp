/*
 * Gives the tests exact references for BigNumber values. valueOf turns a BigNumber or a scaled GMP
 * integer into a Decimal with no leading or trailing zeros. scaledInteger and referenceProduct
 * compute products exactly with GMP integers. The stream operator keeps failure messages short.
 */
#include "support/decimal_reference.h"

namespace {

constexpr size_t kShownDigits = 60;  // digits a failure message prints

}  // namespace

std::ostream& operator<<(std::ostream& out, const Decimal& value)
{
    // Only the first 60 digits are printed, followed by the total count, so huge values stay
    // readable.
    out << (value.negative ? "-" : "") << value.digits.substr(0, kShownDigits);
    if (value.digits.size() > kShownDigits) {
        out << "...(" << value.digits.size() << " digits)";
    }
    return out << " e" << value.exponent;
}

Decimal valueOf(const BigNumber& number)
{
    std::string digits = storedDigits(number);
    size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos) {
        return Decimal{false, "0", 0};
    }
    size_t last = digits.find_last_not_of('0');
    // The exponent drops by the leading zeros skipped. Stored digits "0120" with exponent 3 give
    // digits "12" with exponent 2.
    return Decimal{number.negative != 0, digits.substr(first, last - first + 1),
                   static_cast<long long>(number.exponent) - static_cast<long long>(first)};
}

void scaledInteger(const BigNumber& number, long long scale, mpz_t out)
{
    const long long power = setInteger(out, number);
    Integer ten;
    // Multiplies by 10^(power-scale) so the integer counts units of 10^scale. power must not be
    // below scale.
    mpz_ui_pow_ui(ten.value, 10, static_cast<unsigned long>(power - scale));
    mpz_mul(out, out, ten.value);
}

Decimal valueOf(const mpz_t integer, long long scale)
{
    if (mpz_sgn(integer) == 0) {
        return Decimal{false, "0", 0};
    }
    const std::string text = integerText(integer);
    std::string digits = text[0] == '-' ? text.substr(1) : text;
    size_t last = digits.find_last_not_of('0');
    // The first digit's power is scale plus the digit count minus one. 1200 at scale -2 gives
    // digits "12" and exponent 1.
    long long exponent = scale + static_cast<long long>(digits.size()) - 1;
    return Decimal{mpz_sgn(integer) < 0, digits.substr(0, last + 1), exponent};
}

BigNumber repeatedDigit(char digit, int count, int exponent)
{
    return untrimmed(std::string(static_cast<size_t>(count), digit), exponent);
}

Decimal referenceProduct(const BigNumber& a, const BigNumber& b)
{
    Integer x;
    Integer y;
    // Each factor becomes an exact integer in units of its own last power, so the product's scale
    // is the sum of the two.
    scaledInteger(a, lastPower(a), x.value);
    scaledInteger(b, lastPower(b), y.value);
    mpz_mul(x.value, x.value, y.value);
    return valueOf(x.value, lastPower(a) + lastPower(b));
}
