/*
 * Checks number code against references built without it. Decimal forms are read straight from a
 * BigNumber's fields, or from a GMP integer and a power of ten. scaledInteger turns a number into
 * a GMP integer in units of 10^scale, and valueOf(mpz, scale) turns such an integer back into a
 * Decimal. referenceProduct chains the two to give an exact product. numberOf and storedDigits
 * write and read the digit array directly, one double per decimal digit.
 */
#include "decimal_reference.h"

namespace {

constexpr size_t kShownDigits = 60;  // digits a failure message prints

}  // namespace

std::ostream& operator<<(std::ostream& out, const Decimal& value)
{
    // At most kShownDigits digits are printed; a 75-digit value prints its first 60 and then
    // "...(75 digits)".
    out << (value.negative ? "-" : "") << value.digits.substr(0, kShownDigits);
    if (value.digits.size() > kShownDigits) {
        out << "...(" << value.digits.size() << " digits)";
    }
    return out << " e" << value.exponent;
}

Decimal valueOf(const BigNumber& number)
{
    std::string digits = storedDigits(number);
    // Leading zeros sit at higher powers, so the exponent drops by their count: digits "0099960"
    // at exponent 2 give "9996" at exponent 0.
    size_t first = digits.find_first_not_of('0');
    // Any all-zero array, of either sign, becomes the one zero form.
    if (first == std::string::npos) {
        return Decimal{false, "0", 0};
    }
    size_t last = digits.find_last_not_of('0');
    return Decimal{number.negative != 0, digits.substr(first, last - first + 1),
                   static_cast<long long>(number.exponent) - static_cast<long long>(first)};
}

BigNumber numberOf(const std::string& digits, int exponent, bool negative)
{
    BigNumber number;
    // The array the default constructor made is released before the new one replaces it.
    delete[] number.digits;
    number.digits = new double[digits.size()];
    for (size_t i = 0; i < digits.size(); ++i) {
        number.digits[i] = digits[i] - '0';
    }
    number.length = static_cast<int>(digits.size());
    number.exponent = exponent;
    number.negative = negative ? 1 : 0;
    return number;
}

std::string storedDigits(const BigNumber& number)
{
    std::string digits(number.length, '0');
    for (int i = 0; i < number.length; ++i) {
        digits[i] = static_cast<char>('0' + static_cast<int>(number.digits[i]));
    }
    return digits;
}

long long lastPower(const BigNumber& number)
{
    // Digits "125" at exponent 2 end at the power 0.
    return static_cast<long long>(number.exponent) - number.length + 1;
}

void scaledInteger(const BigNumber& number, long long scale, mpz_t out)
{
    mpz_set_str(out, storedDigits(number).c_str(), 10);
    Integer power;
    // The power is cast to unsigned, so scale above the last digit's power is not allowed; 12.5 at
    // scale -1 gives 125 × 10^0.
    mpz_ui_pow_ui(power.value, 10, static_cast<unsigned long>(lastPower(number) - scale));
    mpz_mul(out, out, power.value);
    if (number.negative) {
        mpz_neg(out, out);
    }
}

Decimal valueOf(const mpz_t integer, long long scale)
{
    if (mpz_sgn(integer) == 0) {
        return Decimal{false, "0", 0};
    }
    // The base-10 size from GMP can be one too large; the two extra chars leave room for a sign
    // and the terminator, and the resize cuts at the first terminator.
    std::string text(mpz_sizeinbase(integer, 10) + 2, '\0');
    mpz_get_str(&text[0], 10, integer);
    text.resize(text.find('\0'));
    std::string digits = text[0] == '-' ? text.substr(1) : text;
    size_t last = digits.find_last_not_of('0');
    // 1200 at scale -2 gives digits "12" at exponent 1; dropping trailing zeros leaves the first
    // digit's power unchanged.
    long long exponent = scale + static_cast<long long>(digits.size()) - 1;
    return Decimal{mpz_sgn(integer) < 0, digits.substr(0, last + 1), exponent};
}

BigNumber randomNumber(int count, int exponent)
{
    bool negative = std::uniform_int_distribution<int>(0, 1)(testRandom()) == 1;
    return numberOf(randomDigits(count), exponent, negative);
}

BigNumber repeatedDigit(char digit, int count, int exponent)
{
    return numberOf(std::string(count, digit), exponent);
}

Decimal referenceProduct(const BigNumber& a, const BigNumber& b)
{
    Integer x;
    Integer y;
    // Scaling each number to its own last power makes its integer exactly its digit string, so 1.5
    // × 0.25 is 15 × 25 = 375 at the power -3.
    scaledInteger(a, lastPower(a), x.value);
    scaledInteger(b, lastPower(b), y.value);
    mpz_mul(x.value, x.value, y.value);
    return valueOf(x.value, lastPower(a) + lastPower(b));
}
