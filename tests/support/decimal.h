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
