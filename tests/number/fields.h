#pragma once

// A number's stored fields as a table of cases writes them, and the check that a
// number holds exactly those.

#include <gtest/gtest.h>

#include <string>

#include "number/big_number.h"
#include "support/number_fields.h"

struct Fields {
    std::string digits;  // every stored digit, leading and trailing zeros included
    int exponent;
    bool negative;
    BigNumber number() const { return untrimmed(digits, exponent, negative); }
};

inline void expectFields(const BigNumber& number, const Fields& expected)
{
    EXPECT_EQ(storedDigits(number), expected.digits);
    EXPECT_EQ(number.exponent, expected.exponent);
    EXPECT_EQ(number.negative != 0, expected.negative);
}
