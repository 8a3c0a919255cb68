// Typed text: which texts are numbers, how they parse, and how numbers render.

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "number/big_number.h"
#include "number/settings.h"
#include "support/decimal_reference.h"

namespace {

// Every test starts from the start-up settings and leaves them so.
class NumberText : public ::testing::Test {
protected:
    // Both hooks reset the globals, so a test that stops early on a failed ASSERT still hands the
    // next test the settings it expects.
    void SetUp() override { restoreDefaults(); }
    void TearDown() override { restoreDefaults(); }
    // The tests below rely on these values: with 25 display digits a 25-digit integer renders
    // plain and a 26-digit one switches to scientific.
    static void restoreDefaults()
    {
        g_displayDigits = 25;
        g_scientific = 0;
    }
};

}  // namespace

TEST_F(NumberText, IsNumberTextAcceptsTheNumberGrammarAndThirtyTwoBitExponents)
{
    struct Case {
        const char* text;
        bool accepted;
    };
    // Number parts may be empty ("-", "e", "." pass) but the text may not, and the exponent takes
    // no sign or capital E. The limit is on the first nonzero digit's power: "10e2147483647" puts
    // it at 2147483648 and fails, ".01e2147483647" at 2147483645 and passes, and twenty digits
    // before e2147483628 give 19 + 2147483628 = 2147483647, the largest allowed.
    const Case cases[] = {
        {"", false},
        {"-", true},
        {"e", true},
        {".", true},
        {"-.e", true},
        {"1e5", true},
        {"1.5e3", true},
        {"-.5", true},
        {"5.", true},
        {"1e", true},
        {"1.2.3", false},
        {"1e-5", false},
        {"1E5", false},
        {"1e5.0", false},
        {"1e5e2", false},
        {"+1", false},
        {"--1", false},
        {"1-", false},
        {" 1", false},
        {"1 ", false},
        {"12a", false},
        // The first digit's power of ten must fit a 32-bit int.
        {"1e2147483647", true},
        {"1e2147483648", false},
        {"1e99999999999", false},
        {"10e2147483647", false},
        {"9.99e2147483647", true},
        {"0001e2147483647", true},
        {".01e2147483647", true},
        {"1e000000000000000000001", true},
        {"0e2147483647", true},
        {"-12345678901234567890e2147483628", true},
        {"-12345678901234567890e2147483629", false},
    };
    for (const Case& c : cases) {
        // The quotes make the empty text visible in a failure message.
        SCOPED_TRACE(std::string("\"") + c.text + "\"");
        EXPECT_EQ(isNumberText(c.text), c.accepted);
    }
}

TEST_F(NumberText, ParsingGivesTrimmedDigitsAndThePowerOfTheFirstDigit)
{
    struct Case {
        const char* text;
        const char* digits;
        int exponent;
        bool negative;
    };
    // Digits are stored without leading or trailing zeros, and the exponent is the power of the
    // first nonzero digit: in ".000120e3" the 1 sits at 10^-4, and e3 lifts it to 10^-1. Every
    // zero, written "-0", "-" or "e", comes out as "0", exponent 0, not negative.
    const Case cases[] = {
        {"123", "123", 2, false},
        {"-0.05", "5", -2, true},
        {".5", "5", -1, false},
        {"5.", "5", 0, false},
        {"1.5e3", "15", 3, false},
        {"5e3", "5", 3, false},
        {"0.5e1", "5", 0, false},
        {"007.50", "75", 0, false},
        {"1e", "1", 0, false},
        {"-0", "0", 0, false},
        {"-", "0", 0, false},
        {"e", "0", 0, false},
        {"-.e", "0", 0, false},
        {"1200", "12", 3, false},
        {".000120e3", "12", -1, false},
        {"1e2147483647", "1", 2147483647, false},
        {"0001e2147483647", "1", 2147483647, false},
        {".01e2147483647", "1", 2147483645, false},
        {"1e000000000000000000001", "1", 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        BigNumber number(c.text);
        EXPECT_EQ(storedDigits(number), c.digits);
        EXPECT_EQ(number.exponent, c.exponent);
        // The sign is an integer flag, so only zero against nonzero counts.
        EXPECT_EQ(number.negative != 0, c.negative);
    }
}

TEST_F(NumberText, RendersPlainWhenEveryDigitFitsAndScientificOtherwise)
{
    struct Case {
        BigNumber number;
        int displayDigits;
        int scientific;
        std::string expected;
    };
    const std::string thirds(1024, '3');
    // Plain form is used while its digit positions fit the display count: with 3, ".005" fills
    // three and stays plain while ".0005" needs four and becomes "5e-4"; a sign does not count, so
    // "-12.5" stays plain. Scientific form keeps that many digits and drops the rest without
    // rounding, so 666... gives 6.66...6 and 12.5 at 2 digits gives "1.2e1". A display count of
    // zero or below shows every digit.
    const Case cases[] = {
        {BigNumber(0), 25, 0, "0"},
        {BigNumber("123"), 25, 0, "123"},
        {BigNumber("1200"), 25, 0, "1200"},
        {BigNumber("12.5"), 25, 0, "12.5"},
        {BigNumber("-12.5"), 25, 0, "-12.5"},
        {BigNumber("0.5"), 25, 0, ".5"},
        {BigNumber("0.05"), 25, 0, ".05"},
        {BigNumber("-0.05"), 25, 0, "-.05"},
        {untrimmed("1", 24), 25, 0, "1" + std::string(24, '0')},
        {untrimmed("1", 25), 25, 0, "1e25"},
        {untrimmed("1", -25), 25, 0, "." + std::string(24, '0') + "1"},
        {untrimmed("1", -26), 25, 0, "1e-26"},
        {untrimmed(thirds, -1), 25, 0, "3.333333333333333333333333e-1"},
        {untrimmed(std::string(1024, '6'), -1), 25, 0, "6.666666666666666666666666e-1"},
        {BigNumber("5000"), 25, 1, "5e3"},
        {BigNumber(0), 25, 1, "0e0"},
        {BigNumber(5), 25, 1, "5e0"},
        {BigNumber("-12.5"), 25, 1, "-1.25e1"},
        {BigNumber("12345"), 3, 0, "1.23e4"},
        {BigNumber("12345"), 1, 0, "1e4"},
        {BigNumber("12.5"), 2, 0, "1.2e1"},
        {BigNumber("-12.5"), 3, 0, "-12.5"},
        {BigNumber("123"), 3, 0, "123"},
        {BigNumber("1234"), 3, 0, "1.23e3"},
        {BigNumber("0.05"), 3, 0, ".05"},
        {BigNumber("0.005"), 3, 0, ".005"},
        {BigNumber("0.0005"), 3, 0, "5e-4"},
        {untrimmed("10", 0), 25, 0, "1.0"},
        {untrimmed("005", 0), 25, 0, "0.05"},
        {untrimmed(thirds, -1), 0, 0, "." + thirds},
        {untrimmed(thirds, -1), -7, 0, "." + thirds},
        {untrimmed(thirds, 1023), 0, 0, thirds},
        {untrimmed("1", -2147483647), 25, 0, "1e-2147483647"},
        {untrimmed("12", 2147483647), 25, 0, "1.2e2147483647"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected.substr(0, 40));
        g_displayDigits = c.displayDigits;
        g_scientific = c.scientific;
        // A copy is needed because the cases are const and toText writes into the number it
        // renders.
        BigNumber number(c.number);
        const char* rendered = number.toText();
        // The returned text is the number's own text member, so it lives only as long as that
        // number.
        EXPECT_EQ(rendered, number.text);
        EXPECT_EQ(std::string(rendered), c.expected);
    }
}

TEST_F(NumberText, PlainFormSwitchesToScientificOneDigitPastTheLimit)
{
    const std::string digits = "1234567890123456789012345";
    EXPECT_EQ(std::string(BigNumber(digits.c_str()).toText()), digits);
    const std::string longer = digits + "6";
    // The 26th digit, 6, is dropped, not rounded into the 5 before it.
    EXPECT_EQ(std::string(BigNumber(longer.c_str()).toText()), "1.234567890123456789012345e25");
    // Twenty-five digits after the point still fit, so the fraction stays plain.
    EXPECT_EQ(std::string(BigNumber(("." + digits.substr(0, 24) + "1").c_str()).toText()),
              "." + digits.substr(0, 24) + "1");
}

TEST_F(NumberText, FullRenderingsParseBackToTheSameValue)
{
    // Display 0 renders every digit, so reading the text back must give the exact value.
    g_displayDigits = 0;
    for (int trial = 0; trial < 200; ++trial) {
        int count = 1 + static_cast<int>(testRandom()() % 300);
        int exponent = static_cast<int>(testRandom()() % 700) - 350;
        BigNumber number = randomNumber(count, exponent);
        std::string text = number.toText();
        SCOPED_TRACE(text);
        // A text that fails the grammar would make the parse-back meaningless, so the trial stops
        // there.
        ASSERT_TRUE(isNumberText(text.c_str()));
        EXPECT_EQ(valueOf(BigNumber(text.c_str())), valueOf(number));
    }
}

// The whole text ignores the display settings: every digit, read back to the same value.
TEST_F(NumberText, WholeTextHasEveryDigitWhateverTheDisplaySettings)
{
    struct Case {
        const char* number;
        const char* expected;
    };
    // The plain form is kept up to 50,000,000 digits: "7e49999999" is exactly that many, and
    // "7e50000000" would be one more, so it goes scientific. The null expectation stands for the
    // long run of zeros built below, not written as a literal.
    const Case cases[] = {
        {"0", "0"},
        {"-1234567890123456789012345678901234567890", "-1234567890123456789012345678901234567890"},
        {"1e30", "1000000000000000000000000000000"},
        {"-.000000000000000000000000000001234", "-.000000000000000000000000000001234"},
        {"12.5", "12.5"},
        {"7e49999999", nullptr},   // plain: 50 000 000 digits
        {"7e50000000", "7e50000000"},  // plain would be one digit too many
        {"-.000000000000000000000000000000000000000000000000000000000125", "-.000000000000000000000000000000000000000000000000000000000125"},
    };
    // Display 3 and both forms would shorten toText's output, so matching full texts here shows
    // renderWhole ignores them.
    for (int scientific : {0, 1}) {
        g_scientific = scientific;
        g_displayDigits = 3;
        for (const Case& c : cases) {
            SCOPED_TRACE(c.number);
            BigNumber number(c.number);
            char* whole = renderWhole(number);
            const std::string text = whole;
            // renderWhole hands back an array the caller owns and frees with delete[].
            delete[] whole;
            if (c.expected)
                EXPECT_EQ(text, c.expected);
            else
                EXPECT_EQ(text, "7" + std::string(49999999, '0'));
            ASSERT_TRUE(isNumberText(text.c_str()));
            EXPECT_EQ(valueOf(BigNumber(text.c_str())), valueOf(number));
        }
    }
}

namespace {

// What writeText writes of the number, read back from a temporary file.
std::string writtenText(const BigNumber& number, int displayDigits, bool scientific)
{
    // The file position after writing equals the byte count, so ftell sizes the buffer, and rewind
    // goes back to the start before reading.
    std::FILE* file = std::tmpfile();
    EXPECT_NE(file, nullptr);
    EXPECT_TRUE(writeText(file, number, displayDigits, scientific));
    std::string text(static_cast<std::size_t>(std::ftell(file)), '\0');
    std::rewind(file);
    EXPECT_EQ(std::fread(&text[0], 1, text.size(), file), text.size());
    std::fclose(file);
    return text;
}

}  // namespace

// The written text is the rendering, whole or as the display settings make it, across
// the blocks it is written in: numbers longer than a block, with a point, an exponent
// and the zeros an exponent implies.
TEST_F(NumberText, WrittenTextIsTheRenderingWithoutMakingIt)
{
    // This gives 140,010 digits with nonzero digits in the middle and at the end; one case places
    // the point 65,536 digits in.
    const std::string longDigits = "9" + std::string(70000, '0') + "123456789" + std::string(70000, '7');
    const std::string cases[] = {
        "0", "-12.5", ".05", "1e30", "-.000000000000000000000000000001234", "7e50000000", "7e49999999",
        longDigits, "-" + longDigits.substr(0, 65536) + "." + longDigits.substr(65536), "." + longDigits,
        longDigits + "e100000",
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text.substr(0, 40));
        BigNumber number(text.c_str());
        // unique_ptr<char[]> frees the rendered text with delete[], matching how renderWhole
        // allocates it.
        const std::unique_ptr<char[]> whole(renderWhole(number));
        // Display 0 in plain form must write exactly the whole rendering.
        EXPECT_TRUE(writtenText(number, 0, false) == whole.get());
        for (int scientific : {0, 1}) {
            for (int display : {1, 3, 25, 65536, 200000}) {
                SCOPED_TRACE(display);
                g_displayDigits = display;
                g_scientific = scientific;
                // The globals are set to the same display and form passed to writeText, so toText
                // gives the text it must match.
                EXPECT_TRUE(writtenText(number, display, scientific != 0) == number.toText());
            }
        }
        // Display 0 shows every digit, in scientific form when it is on.
        g_displayDigits = number.length;
        g_scientific = 1;
        EXPECT_TRUE(writtenText(number, 0, true) == number.toText());
    }
}

TEST_F(NumberText, WrittenTextTellsOfAFileThatTakesNothing)
{
    // /dev/full fails every write for lack of space; the assert stops the test where that device
    // is not present.
    std::FILE* full = std::fopen("/dev/full", "wb");
    ASSERT_NE(full, nullptr);
    const BigNumber number(("1" + std::string(200000, '3')).c_str());
    // The write must fail, and writeText has to report it as false.
    EXPECT_FALSE(writeText(full, number, 0, false));
    std::fclose(full);
}
