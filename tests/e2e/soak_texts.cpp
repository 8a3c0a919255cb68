/*
 * Builds random argument texts for the soak to type. randomArgumentText picks one of seven kinds
 * by the fixed weights in kTextKinds, and that kind's maker draws its text from the same
 * generator. The kinds mix short numbers, small integers, fixed odd and refused forms, random
 * characters, huge exponents and long digit runs, so the program sees both texts it accepts and
 * texts it refuses.
 */
#include "soak_texts.h"

#include <vector>

namespace {

int below(std::mt19937& random, int bound)
{
    // Uniform over 0 to bound - 1, so bound must be at least 1; oneOf relies on this with a
    // non-empty list.
    return std::uniform_int_distribution<int>(0, bound - 1)(random);
}

long long between(std::mt19937& random, long long low, long long high)
{
    return std::uniform_int_distribution<long long>(low, high)(random);
}

template <typename T>
const T& oneOf(std::mt19937& random, const std::vector<T>& choices)
{
    return choices[below(random, static_cast<int>(choices.size()))];
}

std::string digits(std::mt19937& random, int count)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += static_cast<char>('0' + below(random, 10));
    return text;
}

std::string sign(std::mt19937& random)
{
    // A minus sign on one draw in three.
    return below(random, 3) == 0 ? "-" : "";
}

// Up to 20 digits, maybe a point and a fraction, maybe a small "e" part.
std::string shortNumber(std::mt19937& random)
{
    std::string text = sign(random) + digits(random, 1 + below(random, 12));
    // The fraction may have no digits, which gives a text ending in a point, such as "5.".
    if (below(random, 2) == 0)
        text += "." + digits(random, below(random, 9));
    if (below(random, 4) == 0)
        text += "e" + std::to_string(below(random, 1000));
    return text;
}

std::string smallInteger(std::mt19937& random)
{
    // Values from -20 to 20; a zero drawn with a sign gives "-0".
    return sign(random) + std::to_string(below(random, 21));
}

const std::vector<std::string> kOddForms = {
    "-", "e", ".", "-.e", "1e", "5.", ".5", "-.5", "007.50", "-0", "0e0", "0.000", "0000", "1.e5", ".e7", "12e0",
};

const std::vector<std::string> kRefusedForms = {
    "", "abc", "1.2.3", "1e-5", "1E5", "+1", "--1", " 1", "1 ", "1e5.0", "1-", "1 2", "1e5e", "..", "ee", "0x10", "1,5",
};

// Up to eight characters from the number's own and a few others.
std::string garbage(std::mt19937& random)
{
    static const std::string kCharacters = "0123456789.-eE+ x";
    std::string text;
    for (int i = below(random, 9); i > 0; --i)
        text += kCharacters[below(random, static_cast<int>(kCharacters.size()))];
    return text;
}

// Exponents of 10^8 and more: the scientific form whatever "Display" says, and results
// the program must refuse or bound. Some pass the 32-bit range and are refused.
std::string hugeExponent(std::mt19937& random)
{
    static const std::vector<std::string> kEdges = {
        "1e2147483647", "9.99e2147483645", "-1e2147483647", "1e2147483648", "12e2147483647", "0.001e2147483647",
        "0e2147483647", "1e99999999999999999999", "1e999999999", "-5e1000000000",
    };
    if (below(random, 3) == 0)
        return oneOf(random, kEdges);
    // The random exponents run from 10^8 to 2147483640, so only the texts in kEdges go past the
    // 32-bit range. With no fraction digits the text reads like "7.e123456789".
    return sign(random) + digits(random, 1) + "." + digits(random, below(random, 6)) + "e" +
           std::to_string(between(random, 100000000, 2147483640));
}

// Hundreds to a couple of thousand digits, with or without a point.
std::string longDigits(std::mt19937& random)
{
    // The first digit is 1 to 9, followed by 300 to 1799 more. The point goes somewhere from index
    // 1 to size - 1, so it never ends the text, but after a sign it may come straight after "-",
    // as in "-.512…".
    std::string text = sign(random) + std::to_string(1 + below(random, 9)) + digits(random, 300 + below(random, 1500));
    if (below(random, 2) == 0)
        text.insert(1 + below(random, static_cast<int>(text.size()) - 1), ".");
    return text;
}

std::string oddForm(std::mt19937& random)
{
    return oneOf(random, kOddForms);
}

std::string refusedForm(std::mt19937& random)
{
    return oneOf(random, kRefusedForms);
}

struct TextKind {
    double weight;
    std::string (*make)(std::mt19937& random);
};

const TextKind kTextKinds[] = {
    {6, shortNumber}, {4, smallInteger}, {2, oddForm}, {2, refusedForm}, {1, garbage}, {3, hugeExponent}, {2, longDigits},
};

}  // namespace

std::string randomArgumentText(std::mt19937& random)
{
    std::vector<double> weights;
    for (const TextKind& kind : kTextKinds)
        weights.push_back(kind.weight);
    // The weights add to 20, so shortNumber is picked 6 times in 20 and garbage once in 20.
    std::discrete_distribution<size_t> choice(weights.begin(), weights.end());
    return kTextKinds[choice(random)].make(random);
}
