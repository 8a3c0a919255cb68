#pragma once

// An independent reading and writing of number text, in strings and 64-bit
// integers, never through the engine: the fuzz target judges the engine's
// isNumberText, text constructor and toText by it.

#include <string>

#include "support/decimal.h"

// What a text says. The grammar is that of typed numbers: an optional leading
// "-", digits with at most one ".", at most one "e" after it and only digits
// after the "e". Renderings may also carry a "-" right after the "e", which
// readText accepts only when asked to.
struct TextReading {
    bool grammatical;            // the text follows the grammar
    bool negativeExponent;       // a "-" came right after the "e"
    long long exponentPart;      // the number after the "e", held at kExponentPartCap when larger
    std::string mantissaDigits;  // the digit characters before the "e", as written
    Decimal value;          // meaningful only when grammatical
};

// Any "e" part above this is out of every range the engine knows.
constexpr long long kExponentPartCap = 10000000000000LL;  // 10^13

TextReading readText(const std::string& text, bool allowNegativeExponent);

// Digit characters of the plain form: integer digits with the zeros the
// exponent implies, or the zeros after the point and the digits.
long long plainFormDigits(const Decimal& value);

// "-", the first digit, "." when more than one digit is shown, the next
// digits up to `shownDigits` in all (cut, not rounded), "e" and the exponent.
std::string scientificForm(const Decimal& value, long long shownDigits);

// A text for failure messages: printable characters as they are, others as
// \xNN, cut after a few hundred characters with the full length given.
std::string quoted(const std::string& text);
