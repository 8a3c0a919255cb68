#include "number/big_number.h"
#include "number/result_size.h"
#include "number/settings.h"

#include <climits>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {

// Digits a rendering may show when the display setting is below 1.
constexpr int kFullDisplayDigits = 1048576;  // digits

// Room for "e", a minus sign and the ten digits of a 32-bit exponent.
constexpr int kExponentTextRoom = 12;  // characters

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

int displayLimit()
{
    return g_displayDigits >= 1 ? g_displayDigits : kFullDisplayDigits;
}

// Digit characters of the plain form: the integer digits with the zeros the
// exponent implies, or the zeros after the point and the digits.
long long plainDigitCount(const BigNumber& number)
{
    const long long exponent = number.exponent;
    if (exponent >= 0) {
        return exponent + 1 > number.length ? exponent + 1 : number.length;
    }
    return number.length - exponent - 1;
}

char digitChar(double digit)
{
    return static_cast<char>('0' + static_cast<int>(digit));
}

// Where a rendering goes, a character at a time: a buffer made to the rendering's
// size, or a file in blocks.
class BufferText {
public:
    explicit BufferText(char* buffer) : out(buffer) {}
    void put(char c) { *out++ = c; }

private:
    char* out;
};

class FileText {
public:
    explicit FileText(std::FILE* out) : file(out) {}
    void put(char c)
    {
        if (used == kFileBlock)
            flush();
        block[used++] = c;
    }
    // Hands the characters held to the file: whether every one so far was taken.
    bool flush()
    {
        written = written && std::fwrite(block, 1, used, file) == used;
        used = 0;
        return written;
    }

private:
    static constexpr std::size_t kFileBlock = 1 << 16;  // characters handed to the file at once
    std::FILE* file;
    char block[kFileBlock];
    std::size_t used = 0;
    bool written = true;
};

// Plain form: "-", then ".00.." for magnitudes below 0.1, the digits with the
// point before index exponent + 1, and the zeros the exponent implies.
template <class Text>
void putPlain(const BigNumber& number, Text& out)
{
    const long long exponent = number.exponent;
    if (number.negative) {
        out.put('-');
    }
    if (exponent <= -2) {
        out.put('.');
        for (long long k = 0; k < -exponent - 1; ++k) {
            out.put('0');
        }
    }
    for (int i = 0; i < number.length; ++i) {
        if (i == exponent + 1) {
            out.put('.');
        }
        out.put(digitChar(number.digits[i]));
    }
    for (long long k = number.length; k < exponent + 1; ++k) {
        out.put('0');
    }
}

// Scientific form: the first `limit` digits at most, cut and not rounded,
// then "e" and the power of ten of the first digit.
template <class Text>
void putScientific(const BigNumber& number, int limit, Text& out)
{
    const int shown = number.length < limit ? number.length : limit;
    const bool hasPoint = limit > 1 && number.length > 1;
    if (number.negative) {
        out.put('-');
    }
    out.put(digitChar(number.digits[0]));
    if (hasPoint) {
        out.put('.');
    }
    for (int i = 1; i < shown; ++i) {
        out.put(digitChar(number.digits[i]));
    }
    char power[kExponentTextRoom + 1];
    std::snprintf(power, sizeof power, "e%d", number.exponent);
    for (const char* c = power; *c != '\0'; ++c) {
        out.put(*c);
    }
}

// Every digit: plain, unless the zeros a positive exponent implies would make it
// longer than the most digits a number may have.
bool wholeIsScientific(const BigNumber& number)
{
    return number.exponent >= 0 && plainDigitCount(number) > kMaxDigits;
}

char* renderPlain(const BigNumber& number, long long digitCount)
{
    const bool hasPoint = digitCount > static_cast<long long>(number.exponent) + 1;
    char* text = new char[number.negative + digitCount + (hasPoint ? 1 : 0) + 1];
    BufferText out(text);
    putPlain(number, out);
    out.put('\0');
    return text;
}

char* renderScientific(const BigNumber& number, int limit)
{
    const int shown = number.length < limit ? number.length : limit;
    const bool hasPoint = limit > 1 && number.length > 1;
    char* text = new char[number.negative + shown + (hasPoint ? 1 : 0) + kExponentTextRoom + 1];
    BufferText out(text);
    putScientific(number, limit, out);
    out.put('\0');
    return text;
}

}  // namespace

// Accepts an optional leading "-", digits with at most one "." and at most
// one "e" after it, and only digits after the "e". Also rejects text whose
// numbers leave the 32-bit range: more digits than an int can count, an "e"
// part above INT_MAX, or a power of ten of the first nonzero digit (digits
// before the point - 1 + the "e" part - leading zeros) above INT_MAX. The
// power of the last digit is then at least minus the digit count, in range.
bool isNumberText(const char* text)
{
    if (text[0] == '\0') {
        return false;
    }
    const char* c = text[0] == '-' ? text + 1 : text;
    bool seenPoint = false;
    bool seenE = false;
    long long mantissaDigits = 0;
    long long integerDigits = 0;
    long long leadingZeros = 0;
    long long exponentPart = 0;
    for (; *c != '\0'; ++c) {
        if (*c == '.') {
            if (seenPoint || seenE) {
                return false;
            }
            seenPoint = true;
        } else if (*c == 'e') {
            if (seenE) {
                return false;
            }
            seenE = true;
        } else if (!isDigit(*c)) {
            return false;
        } else if (seenE) {
            exponentPart = exponentPart * 10 + (*c - '0');
            if (exponentPart > INT_MAX) {
                return false;
            }
        } else {
            leadingZeros += *c == '0' && leadingZeros == mantissaDigits ? 1 : 0;
            ++mantissaDigits;
            integerDigits += seenPoint ? 0 : 1;
            if (mantissaDigits > INT_MAX) {
                return false;
            }
        }
    }
    return integerDigits - 1 + exponentPart - leadingZeros <= INT_MAX;
}

// Parses text accepted by isNumberText or made by the program itself. The
// power of ten of the first digit is (digits before the point) - 1 plus the
// "e" part. Leading zeros are skipped as they are read, lowering that power
// by one each, so the power is only formed once it is known to fit; trim then
// drops trailing zeros and makes a text without a nonzero digit zero.
BigNumber::BigNumber(const char* numberText)
    : BigNumber(new double[std::strlen(numberText) + 1], 0, 0)
{
    const char* c = numberText;
    if (*c == '-') {
        negative = 1;
        ++c;
    }
    long long digitsRead = 0;
    long long power = 0;  // of the first digit read
    bool seenPoint = false;
    for (; *c != '\0' && *c != 'e'; ++c) {
        if (*c == '.') {
            seenPoint = true;
            power = digitsRead - 1;
        } else {
            ++digitsRead;
            if (length > 0 || *c != '0') {
                digits[length++] = *c - '0';
            }
        }
    }
    if (!seenPoint) {
        power = digitsRead - 1;
    }
    if (*c == 'e') {
        long long exponentPart = 0;
        for (++c; isDigit(*c) && exponentPart <= INT_MAX; ++c) {
            exponentPart = exponentPart * 10 + (*c - '0');
        }
        power += exponentPart;
    }
    power -= digitsRead - length;  // the skipped leading zeros
    exponent = static_cast<int>(power < INT_MAX ? power : INT_MAX);
    trim();
}

char* renderWhole(const BigNumber& number)
{
    return wholeIsScientific(number) ? renderScientific(number, number.length)
                                     : renderPlain(number, plainDigitCount(number));
}

bool writeText(std::FILE* file, const BigNumber& number, int displayDigits, bool scientific)
{
    const std::unique_ptr<FileText> out(new FileText(file));
    if (displayDigits < 1 && !scientific ? wholeIsScientific(number) : scientific || plainDigitCount(number) > displayDigits)
        putScientific(number, displayDigits < 1 ? number.length : displayDigits, *out);
    else
        putPlain(number, *out);
    return out->flush();
}

// Plain form when every digit fits within the display limit and scientific
// form is off; otherwise scientific form. The returned buffer is this
// number's own and lives until the next toText or the number's end.
const char* BigNumber::toText()
{
    const int limit = displayLimit();
    const long long digitCount = plainDigitCount(*this);
    // The old rendering goes only once the new one is made: should memory run out,
    // the number keeps a rendering it owns.
    char* rendering = g_scientific || digitCount > limit ? renderScientific(*this, limit) : renderPlain(*this, digitCount);
    delete[] text;
    text = rendering;
    return text;
}
