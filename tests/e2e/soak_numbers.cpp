#include "soak_numbers.h"

#include <algorithm>
#include <vector>

namespace {

constexpr long long kIntMax = 2147483647;

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool allDigits(const std::string& text)
{
    return std::all_of(text.begin(), text.end(), isDigit);
}

// Digits the plain form writes: the integer digits (implied zeros included), or the
// zeros after the point and the digits.
long long plainDigits(const ExactValue& value)
{
    const long long length = static_cast<long long>(value.digits.size());
    return value.exponent >= 0 ? std::max(value.exponent + 1, length) : length - value.exponent - 1;
}

bool rendersScientific(const ExactValue& value, const DisplaySettings& settings)
{
    return settings.scientific || plainDigits(value) > settings.digits;
}

// "d" or "d.ddd": the point comes with a second digit and only then.
bool isScientificMantissa(const std::string& mantissa)
{
    if (mantissa.size() == 1)
        return isDigit(mantissa[0]);
    return mantissa.size() >= 3 && isDigit(mantissa[0]) && mantissa[1] == '.' && allDigits(mantissa.substr(2));
}

// A 32-bit int written in decimal: no leading zero but for 0 itself, no "-0".
bool isExponentText(const std::string& text)
{
    const std::string digits = !text.empty() && text[0] == '-' ? text.substr(1) : text;
    if (digits.empty() || digits.size() > 10 || !allDigits(digits) || (digits[0] == '0' && digits.size() > 1))
        return false;
    if (digits == "0" && digits.size() != text.size())
        return false;
    const long long value = std::stoll(digits);
    return value <= kIntMax + (digits.size() != text.size() ? 1 : 0);
}

// The digits a plain row writes, and the power of ten of the first; false when the
// row is not a plain number.
bool readPlain(const std::string& body, std::string& written, long long& shownTop)
{
    const size_t point = body.find('.');
    const std::string whole = body.substr(0, point);
    const std::string fraction = point == std::string::npos ? "" : body.substr(point + 1);
    if (!allDigits(whole) || !allDigits(fraction) || (point != std::string::npos && fraction.empty()))
        return false;
    written = whole + fraction;
    shownTop = static_cast<long long>(whole.size()) - 1;
    return !written.empty();
}

// |value|'s digits from the power `top` down to the power `last`, zeros filled in.
std::vector<int> placed(const ExactValue& value, long long top, long long last)
{
    std::vector<int> digits(static_cast<size_t>(top - last + 1), 0);
    if (value.isZero())
        return digits;
    for (size_t i = 0; i < value.digits.size(); ++i)
        digits[static_cast<size_t>(top - value.exponent) + i] = value.digits[i] - '0';
    return digits;
}

// The value of these digits, the first at the power `top`, with its zeros in front and
// behind dropped.
ExactValue fromDigits(bool negative, const std::vector<int>& digits, long long top)
{
    const auto nonzero = [](int digit) { return digit != 0; };
    const auto first = std::find_if(digits.begin(), digits.end(), nonzero);
    if (first == digits.end())
        return ExactValue{};
    const auto last = std::find_if(digits.rbegin(), digits.rend(), nonzero).base();
    ExactValue value;
    value.negative = negative;
    value.digits.clear();
    for (auto digit = first; digit != last; ++digit)
        value.digits += static_cast<char>('0' + *digit);
    value.exponent = top - (first - digits.begin());
    return value;
}

}  // namespace

ExactValue negated(const ExactValue& value)
{
    ExactValue opposite = value;
    opposite.negative = !value.negative && !value.isZero();
    return opposite;
}

// The digits of both, aligned with one place to spare for a carry; the magnitudes are
// added for like signs, else the smaller is taken from the larger.
ExactValue exactSum(const ExactValue& a, const ExactValue& b)
{
    const long long top = std::max(a.exponent, b.exponent) + 1;
    const long long last = std::min(a.lastPower(), b.lastPower());
    std::vector<int> x = placed(a, top, last);
    std::vector<int> y = placed(b, top, last);
    if (a.negative == b.negative) {
        int carry = 0;
        for (size_t i = x.size(); i-- > 0;) {
            const int sum = x[i] + y[i] + carry;
            carry = sum / 10;
            x[i] = sum % 10;
        }
        return fromDigits(a.negative, x, top);
    }
    const bool aIsLarger = x >= y;
    std::vector<int>& larger = aIsLarger ? x : y;
    const std::vector<int>& smaller = aIsLarger ? y : x;
    int borrow = 0;
    for (size_t i = larger.size(); i-- > 0;) {
        const int difference = larger[i] - smaller[i] - borrow;
        borrow = difference < 0 ? 1 : 0;
        larger[i] = difference + 10 * borrow;
    }
    return fromDigits(aIsLarger ? a.negative : b.negative, larger, top);
}

// Schoolbook: the product of digits i and j goes to the place i + j + 1, place 0 takes
// the last carry; place 0 has the power a.exponent + b.exponent + 1.
ExactValue exactProduct(const ExactValue& a, const ExactValue& b)
{
    if (a.isZero() || b.isZero())
        return ExactValue{};
    std::vector<long long> places(a.digits.size() + b.digits.size(), 0);
    for (size_t i = 0; i < a.digits.size(); ++i)
        for (size_t j = 0; j < b.digits.size(); ++j)
            places[i + j + 1] += (a.digits[i] - '0') * (b.digits[j] - '0');
    std::vector<int> digits(places.size());
    long long carry = 0;
    for (size_t k = places.size(); k-- > 0;) {
        const long long place = places[k] + carry;
        digits[k] = static_cast<int>(place % 10);
        carry = place / 10;
    }
    return fromDigits(a.negative != b.negative, digits, a.exponent + b.exponent + 1);
}

std::optional<ExactValue> parseArgumentText(const std::string& text)
{
    if (text.empty())
        return std::nullopt;
    std::string mantissa;  // every digit before the "e"
    long long integerDigits = 0;
    long long exponentPart = 0;
    bool seenPoint = false;
    bool seenE = false;
    for (size_t i = text[0] == '-' ? 1 : 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '.') {
            if (seenPoint || seenE)
                return std::nullopt;
            seenPoint = true;
        } else if (c == 'e') {
            if (seenE)
                return std::nullopt;
            seenE = true;
        } else if (!isDigit(c)) {
            return std::nullopt;
        } else if (seenE) {
            exponentPart = exponentPart * 10 + (c - '0');
            if (exponentPart > kIntMax)
                return std::nullopt;
        } else {
            mantissa += c;
            integerDigits += seenPoint ? 0 : 1;
        }
    }
    const size_t first = mantissa.find_first_not_of('0');
    if (first == std::string::npos)
        return ExactValue{};
    ExactValue value;
    value.negative = text[0] == '-';
    value.digits = mantissa.substr(first, mantissa.find_last_not_of('0') - first + 1);
    value.exponent = integerDigits - 1 + exponentPart - static_cast<long long>(first);
    if (value.exponent > kIntMax)
        return std::nullopt;
    return value;
}

std::string render(const ExactValue& value, const DisplaySettings& settings)
{
    std::string text = value.negative ? "-" : "";
    const long long length = static_cast<long long>(value.digits.size());
    if (rendersScientific(value, settings)) {
        const long long shown = std::min(length, settings.digits);
        text += value.digits[0];
        if (shown > 1)
            text += "." + value.digits.substr(1, shown - 1);
        return text + "e" + std::to_string(value.exponent);
    }
    if (value.exponent < 0)
        return text + "." + std::string(-value.exponent - 1, '0') + value.digits;
    const long long integerDigits = value.exponent + 1;
    if (length > integerDigits)
        return text + value.digits.substr(0, integerDigits) + "." + value.digits.substr(integerDigits);
    return text + value.digits + std::string(integerDigits - length, '0');
}

long long renderedDigits(const ExactValue& value, const DisplaySettings& settings)
{
    if (rendersScientific(value, settings))
        return std::min(static_cast<long long>(value.digits.size()), settings.digits);
    return plainDigits(value);
}

RowReading readRow(const std::string& row, const DisplaySettings& settings)
{
    RowReading reading;
    reading.negative = !row.empty() && row[0] == '-';
    const std::string body = row.substr(reading.negative ? 1 : 0);
    const size_t e = body.find('e');
    std::string written;
    if (e == std::string::npos) {
        if (settings.scientific || !readPlain(body, written, reading.shownTop) ||
            static_cast<long long>(written.size()) > settings.digits)
            return reading;
        reading.complete = true;
    } else {
        const std::string mantissa = body.substr(0, e);
        const std::string exponentText = body.substr(e + 1);
        if (!isScientificMantissa(mantissa) || !isExponentText(exponentText))
            return reading;
        written = mantissa.size() == 1 ? mantissa : mantissa.substr(0, 1) + mantissa.substr(2);
        const long long shown = static_cast<long long>(written.size());
        if (shown > settings.digits)
            return reading;
        reading.shownTop = std::stoll(exponentText);
        reading.complete = shown < settings.digits;
        // Without "Scientific", the form is taken only when the plain one would not fit.
        const long long plain =
            reading.shownTop >= 0 ? std::max(reading.shownTop + 1, shown) : shown - reading.shownTop - 1;
        if (!settings.scientific && reading.complete && plain <= settings.digits)
            return reading;
    }
    reading.shownLast = reading.shownTop - static_cast<long long>(written.size()) + 1;
    const size_t first = written.find_first_not_of('0');
    reading.nonzero = first != std::string::npos;
    if (reading.nonzero) {
        const size_t last = written.find_last_not_of('0');
        reading.firstPower = reading.shownTop - static_cast<long long>(first);
        reading.lastPower = reading.shownTop - static_cast<long long>(last);
        reading.digits = written.substr(first, last - first + 1);
    } else if (reading.negative && reading.complete) {
        return reading;  // zero is never negative
    }
    reading.form = true;
    return reading;
}

bool mayShowSameValue(const RowReading& a, const RowReading& b)
{
    if (!a.nonzero || !b.nonzero) {
        // A complete row of zeros shows zero; a row whose digits shown are zeros may
        // belong to any value of its exponent or below.
        const bool aIsZero = !a.nonzero && a.complete;
        const bool bIsZero = !b.nonzero && b.complete;
        return !(aIsZero && b.nonzero) && !(bIsZero && a.nonzero);
    }
    if (a.negative != b.negative || a.firstPower != b.firstPower)
        return false;
    const RowReading& shorter = a.digits.size() <= b.digits.size() ? a : b;
    const RowReading& longer = &shorter == &a ? b : a;
    if (shorter.complete && shorter.digits.size() != longer.digits.size())
        return false;
    return longer.digits.compare(0, shorter.digits.size(), shorter.digits) == 0;
}
