#pragma once

#include <string>

// A value as sign, digits without leading or trailing zeros, and the power of ten of
// the first digit; zero is digits "0", exponent 0, not negative. What the references
// of the tests and of the fuzz target say a number is.
struct Decimal {
    bool negative;
    std::string digits;
    long long exponent;
    bool operator==(const Decimal& other) const
    {
        return negative == other.negative && digits == other.digits && exponent == other.exponent;
    }
};

// The plain text of a value as the program writes it: "-", then the digits with the
// point before the digit of power -1; no zero in front of the point, the zeros the
// exponent implies after the last digit. Digits with zeros at either end are written
// as they stand.
inline std::string plainForm(const Decimal& value)
{
    const long long length = static_cast<long long>(value.digits.size());
    std::string body;
    if (value.exponent < 0) {
        body = "." + std::string(static_cast<size_t>(-value.exponent - 1), '0') + value.digits;
    } else if (length <= value.exponent + 1) {
        body = value.digits + std::string(static_cast<size_t>(value.exponent + 1 - length), '0');
    } else {
        body = value.digits;
        body.insert(static_cast<size_t>(value.exponent + 1), ".");
    }
    return (value.negative ? "-" : "") + body;
}
