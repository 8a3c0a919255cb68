/*
 * Reads and writes number text with plain string and integer arithmetic, without going through the
 * engine it checks. readText walks a text once, collecting the mantissa digits, how many stand
 * before the point and the capped "e" part. valueOf then turns these into a sign, trimmed digits
 * and the power of the first digit. plainFormDigits and scientificForm predict the engine's
 * renderings from such a value, and quoted prints texts in failure messages.
 */
#include "text_reference.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr size_t kQuotedCharacters = 200;  // characters a failure message shows of a text

bool isDigitCharacter(char c)
{
    return c >= '0' && c <= '9';
}

// The value of the digits before the "e", whose first `integerDigits` stand
// before the point, times 10^exponentPart.
Decimal valueOf(bool negative, const std::string& mantissaDigits, long long integerDigits,
                     long long exponentPart)
{
    // Leading zeros shift the power. In "0.05e2" the digits are "005", with one integer digit and
    // the first nonzero at 2, so the power is 1 - 1 - 2 + 2 = 0 and the value is 5. An all-zero
    // mantissa gives the unsigned zero form.
    const size_t first = mantissaDigits.find_first_not_of('0');
    if (first == std::string::npos) {
        return Decimal{false, "0", 0};
    }
    const size_t last = mantissaDigits.find_last_not_of('0');
    return Decimal{negative, mantissaDigits.substr(first, last - first + 1),
                        integerDigits - 1 - static_cast<long long>(first) + exponentPart};
}

}  // namespace

TextReading readText(const std::string& text, bool allowNegativeExponent)
{
    TextReading reading{false, false, 0, "", Decimal{false, "0", 0}};
    if (text.empty()) {
        return reading;
    }
    const bool negative = text[0] == '-';
    bool seenPoint = false;
    bool seenE = false;
    long long integerDigits = 0;
    for (size_t i = negative ? 1 : 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '.' && !seenPoint && !seenE) {
            seenPoint = true;
        } else if (c == 'e' && !seenE) {
            seenE = true;
            // The "-" is taken only directly after the "e", and it is stepped over so the loop
            // does not reject it as a non-digit.
            if (allowNegativeExponent && i + 1 < text.size() && text[i + 1] == '-') {
                reading.negativeExponent = true;
                ++i;
            }
        } else if (!isDigitCharacter(c)) {
            return reading;
        } else if (seenE) {
            // Capping at every step keeps the running value below 10^14, so any run of exponent
            // digits cannot overflow.
            reading.exponentPart = std::min(reading.exponentPart * 10 + (c - '0'), kExponentPartCap);
        } else {
            reading.mantissaDigits += c;
            integerDigits += seenPoint ? 0 : 1;
        }
    }
    reading.grammatical = true;
    const long long signedPart = reading.negativeExponent ? -reading.exponentPart : reading.exponentPart;
    reading.value = valueOf(negative, reading.mantissaDigits, integerDigits, signedPart);
    return reading;
}

long long plainFormDigits(const Decimal& value)
{
    const long long length = static_cast<long long>(value.digits.size());
    if (value.exponent >= 0) {
        // Digits "123" at power 4 make 12300, which has five digits. Digits "12345" at power 1
        // make 12.345, which is just the digit count.
        return std::max(value.exponent + 1, length);
    }
    // Digits "5" at power -3 make .005, which is 1 + 3 - 1 = 3 digits.
    return length - value.exponent - 1;
}

std::string scientificForm(const Decimal& value, long long shownDigits)
{
    const long long length = static_cast<long long>(value.digits.size());
    const size_t shown = static_cast<size_t>(std::min(length, shownDigits));
    std::string text = value.negative ? "-" : "";
    text += value.digits[0];
    // Digits "12345" at power 2 give "1.23e2" when shown to 3 and "1e2" when shown to 1.
    // shownDigits must be at least 1, or shown - 1 wraps around.
    if (shownDigits > 1 && length > 1) {
        text += '.';
    }
    text += value.digits.substr(1, shown - 1);
    return text + "e" + std::to_string(value.exponent);
}

std::string quoted(const std::string& text)
{
    std::string shown = "\"";
    for (size_t i = 0; i < text.size() && i < kQuotedCharacters; ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        // Backslash and quote are escaped as well, so a shown text cannot be confused with the
        // quotes around it.
        if (c >= 0x20 && c < 0x7f && c != '\\' && c != '"') {
            shown += static_cast<char>(c);
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
            shown += escaped;
        }
    }
    shown += "\"";
    if (text.size() > kQuotedCharacters) {
        shown += "... (" + std::to_string(text.size()) + " characters)";
    }
    return shown;
}
