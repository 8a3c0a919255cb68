// "pi", "e" and "Rand": a new row with the value, "Last Argument" left alone.
#include <mpfr.h>

#include <cctype>

#include "stack/stack_test_fixture.h"

namespace {

// The constant to `decimals` places, cut, as MPFR gives it: "3." or "2." and digits.
std::string mpfrDecimals(int (*constant)(mpfr_ptr, mpfr_rnd_t), int decimals)
{
    // The precision is 4 bits per decimal place plus 64 guard bits, more than the roughly 3.32
    // bits each place needs. For 200 places that is 864 bits.
    mpfr_t value;
    mpfr_init2(value, 4 * decimals + 64);
    constant(value, MPFR_RNDZ);
    mpfr_exp_t exponent;
    // decimals + 1 significant digits gives the single integer digit of pi or e plus the decimal
    // places. MPFR_RNDZ here and above cuts the digits rather than rounding them, and the exponent
    // is not used.
    char* digits = mpfr_get_str(nullptr, &exponent, 10, decimals + 1, value, MPFR_RNDZ);
    std::string text = std::string(digits, 1) + "." + std::string(digits + 1);
    mpfr_free_str(digits);
    mpfr_clear(value);
    return text;
}

// e is computed as exp(1), wrapped so that it has the same signature as mpfr_const_pi and both fit
// ConstantCase.
int mpfrE(mpfr_ptr value, mpfr_rnd_t rounding)
{
    mpfr_set_ui(value, 1, rounding);
    return mpfr_exp(value, value, rounding);
}

struct ConstantCase {
    const char* name;
    ListCommand command;
    int (*reference)(mpfr_ptr, mpfr_rnd_t);
};

const ConstantCase kConstantCases[] = {
    {"pi", &ArgumentList::pushPi, mpfr_const_pi},
    {"e", &ArgumentList::pushE, mpfrE},
};

TEST_F(StackTest, ConstantsArePushedToThePrecision)
{
    g_precision = 200;
    g_displayDigits = 0;
    for (const ConstantCase& c : kConstantCases) {
        clearStack();
        enter("7");
        lastArgument() = "before";
        (list.*c.command)();
        std::string expected = mpfrDecimals(c.reference, 200);
        while (expected.back() == '0')  // a rendering shows no trailing zeros
            expected.pop_back();
        EXPECT_EQ(rows(), (std::vector<std::string>{"7", expected})) << c.name;
        EXPECT_EQ(lastArgument(), "before") << c.name;
        // Each constant shows the wait cursor exactly once, and the arrow is back afterwards.
        EXPECT_EQ(window().waitCursorsShown, 1) << c.name;
        EXPECT_EQ(window().cursor, StandInWindow::Cursor::Arrow) << c.name;
    }
}

TEST_F(StackTest, RandPushesAnIntegerOfPrecisionDigitsWithoutTheWaitCursor)
{
    g_precision = 60;
    g_displayDigits = 0;
    lastArgument() = "before";
    list.pushRandom();
    list.pushRandom();
    ASSERT_EQ(rows().size(), 2u);
    for (const std::string& row : rows()) {
        EXPECT_LE(row.size(), 60u) << row;
        // A row shorter than 50 digits would mean that more than ten leading zeros of the 60-digit
        // integer were dropped.
        EXPECT_GE(row.size(), 50u) << "leading zeros are rare: " << row;
        for (char c : row)
            EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(c))) << row;
    }
    // Two equal draws would show that the generator did not advance between the pushes.
    EXPECT_NE(rows()[0], rows()[1]);
    EXPECT_EQ(lastArgument(), "before");
    // Unlike pi and e, Rand never shows the wait cursor.
    EXPECT_EQ(window().waitCursorsShown, 0);
}

}  // namespace
