#include "sequences/typed_texts.h"

#include <cctype>
#include <iterator>

namespace {

// A long digit string: thousands of digits, as a pasted number has, and few enough
// that a stack of them keeps every step quick.
constexpr int kLongTextDigits = 3000;  // digits, at most

// "e" parts of ordinary and of wide numbers. Wider ones are left to the table below,
// whose exponents render in scientific form whatever the display setting.
constexpr int kSmallExponent = 40;     // below this
constexpr int kMediumExponent = 4000;  // below this

const char* const kEdgeNumbers[] = {
    // The int range of the exponent of the first digit, and the limits of results.
    "1e2147483647", "9.99e2147483647", "-1e2147483647", "0.001e2147483649", "1000e2147483645",
    "1e2147483648", "1e99999999999", "1e-2147483648", "2e2000000000", "1e2000000000",
    "1e2000000001", "5e1999999999", "1e1999999999", "-3.7e1500000000", "12345e1999999995",
    "1e1000000000", "1e100000000", "-0e2147483647", "0e99999999999",
    // Operands the integer operations refuse or only just take.
    "999999999", "1000000000", "-999999999", "-1e9", "100000000", "99999999", "2147483647",
    "-2147483648", "4294967296",
};

const char* const kOddTexts[] = {
    "",    "-",     "+",    "+1",    "--1",  " 1",   "1 ",    " ",   "   ",   "\t1",  "1.2.3", "1e5.0",
    "1E5", "abc",   "1e-5", "e",     ".",    "-.",   "-.e",   "1e",  "0x1F",  "1,5",  "-1-",   "1e5e5",
    ".e",  "1..",   "nan",  "-e5",   "e-",   "1e+5", "- 1",   "0",   "-0",    "000",  "0.000", ".0e7",
    "-.0", "00.00", "5.",   "-.5e3", "007.50",
};

// Keystrokes that make up valid texts, near-valid ones and plain mistakes.
const char kKeys[] = "0123456789.-e+E x";

template <typename Table>
std::string anyOf(SequenceRandom& random, const Table& table)
{
    return table[below(random, static_cast<int>(std::size(table)))];
}

std::string digits(SequenceRandom& random, int count)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += static_cast<char>('0' + below(random, 10));
    return text;
}

std::string withPointSomewhere(SequenceRandom& random, std::string text)
{
    text.insert(static_cast<size_t>(below(random, static_cast<int>(text.size()) + 1)), ".");
    return text;
}

std::string perhapsNegative(SequenceRandom& random, std::string text)
{
    return chance(random, 30) ? "-" + text : text;
}

// A number such as -12.07e13: a few digits, a point, an "e" part.
std::string ordinaryNumber(SequenceRandom& random)
{
    std::string text = digits(random, 1 + below(random, 12));
    if (chance(random, 50))
        text = withPointSomewhere(random, text);
    if (chance(random, 25))
        text += "e" + std::to_string(below(random, kSmallExponent));
    return perhapsNegative(random, text);
}

// The orders, exponents and factorial arguments the integer operations take.
std::string wholeOperand(SequenceRandom& random)
{
    return std::to_string(below(random, 70) - 8);
}

std::string longNumber(SequenceRandom& random)
{
    std::string text = digits(random, 1 + below(random, kLongTextDigits));
    if (chance(random, 50))
        text = withPointSomewhere(random, text);
    return perhapsNegative(random, text);
}

std::string mediumExponentNumber(SequenceRandom& random)
{
    return perhapsNegative(random, digits(random, 1 + below(random, 4)) + "e" + std::to_string(below(random, kMediumExponent)));
}

std::string keystrokes(SequenceRandom& random)
{
    std::string text;
    for (int i = below(random, 12); i >= 0; --i)
        text += kKeys[below(random, static_cast<int>(std::size(kKeys)) - 1)];
    return text;
}

}  // namespace

int below(SequenceRandom& random, int bound)
{
    return static_cast<int>(random() % static_cast<unsigned long long>(bound));
}

bool chance(SequenceRandom& random, int percent)
{
    return below(random, 100) < percent;
}

std::string argumentText(SequenceRandom& random)
{
    // Numbers at the edges are kept rare: most commands refuse them, so they stay on
    // the stack and in the data list until they are deleted.
    const int kind = below(random, 100);
    if (kind < 30)
        return ordinaryNumber(random);
    if (kind < 58)
        return wholeOperand(random);
    if (kind < 62)
        return longNumber(random);
    if (kind < 66)
        return mediumExponentNumber(random);
    if (kind < 71)
        return anyOf(random, kEdgeNumbers);
    if (kind < 88)
        return anyOf(random, kOddTexts);
    return keystrokes(random);
}

std::string precisionText(SequenceRandom& random)
{
    static const char* const kOdd[] = {"-5",  "",     "abc",  "99999999999", "1000000", "1000001",
                                       "-0",  "+7",   " 12",  "12abc",       "2147483648",
                                       "-99999999999", "123456789012345", "100", "500", "2000"};
    return chance(random, 85) ? std::to_string(below(random, 61)) : anyOf(random, kOdd);
}

std::string displayText(SequenceRandom& random)
{
    static const char* const kOdd[] = {"0",  "-1",  "",     "99999999999", "-99999999999", "1048576",
                                       "abc", "3x", "1000", " 7",          "+12",          "2147483647"};
    return chance(random, 85) ? std::to_string(1 + below(random, 60)) : anyOf(random, kOdd);
}

long long settingValue(const std::string& text)
{
    constexpr size_t kFieldCharacters = 11;
    const std::string read = text.substr(0, kFieldCharacters);
    size_t i = 0;
    while (i < read.size() && std::isspace(static_cast<unsigned char>(read[i])))
        ++i;
    bool negative = false;
    if (i < read.size() && (read[i] == '-' || read[i] == '+'))
        negative = read[i++] == '-';
    long long value = 0;
    for (; i < read.size() && std::isdigit(static_cast<unsigned char>(read[i])); ++i)
        value = value * 10 + (read[i] - '0');
    return negative ? -value : value;
}
