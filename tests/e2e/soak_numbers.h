#pragma once

#include <optional>
#include <string>

// Sorvex's number text as the soak reads and writes it, worked out here from the
// program's rules rather than taken from its code: which typed texts "Enter" accepts
// and the value each gives, the rendering of such a value, and what a row of a list
// shows of the value behind it.

// The most digits a rendering shows when "Display" is below 1.
constexpr long long kFullDisplay = 1048576;  // digits

// The two settings a rendering depends on.
struct DisplaySettings {
    long long digits;  // the most digits a rendering shows: "Display", or kFullDisplay below 1
    bool scientific;

    bool operator==(const DisplaySettings& other) const
    {
        return digits == other.digits && scientific == other.scientific;
    }
};

// A value known exactly: its digits without leading or trailing zeros ("0" for zero),
// the power of ten of the first one, and its sign (zero is never negative).
struct ExactValue {
    bool negative = false;
    std::string digits = "0";
    long long exponent = 0;

    bool isZero() const { return digits == "0"; }
    long long lastPower() const { return exponent - static_cast<long long>(digits.size()) + 1; }
    bool isWhole() const { return isZero() || lastPower() >= 0; }
};

// The value "Enter" makes of the text, or nothing when it refuses the text. Accepted:
// an optional leading "-", digits with at most one "." and at most one "e", the point
// before the "e" and only digits after it, an "e" part within the 32-bit range, and a
// power of ten of the first nonzero digit within that range too.
std::optional<ExactValue> parseArgumentText(const std::string& text);

// Exact sums and products, worked digit by digit: the driver's own reference for
// what "+", "-", "x", "x^2" and "Sum" must give.
ExactValue negated(const ExactValue& value);
ExactValue exactSum(const ExactValue& a, const ExactValue& b);
ExactValue exactProduct(const ExactValue& a, const ExactValue& b);

// The rendering of a value held as typed text makes it (trimmed), and the number of
// digits that rendering writes.
std::string render(const ExactValue& value, const DisplaySettings& settings);
long long renderedDigits(const ExactValue& value, const DisplaySettings& settings);

// What a row of a list, or "Last Argument", shows of its value. A row of a sum may
// carry leading or trailing zero digits, which it writes like any other.
struct RowReading {
    bool form = false;         // a rendering these settings may give
    bool negative = false;     // the row's sign
    bool complete = false;     // every digit of the value shows
    bool nonzero = false;      // a nonzero digit shows
    long long shownTop = 0;    // power of ten of the first digit written
    long long shownLast = 0;   // of the last digit written
    long long firstPower = 0;  // of the first nonzero digit written (when nonzero)
    long long lastPower = 0;   // of the last nonzero digit written (when nonzero)
    std::string digits;        // from the first nonzero digit written to the last (when nonzero)
};
RowReading readRow(const std::string& row, const DisplaySettings& settings);

// Whether two readings may show one value: the same sign and first power, and the
// digits of one begin those of the other, all of them when both are complete.
bool mayShowSameValue(const RowReading& a, const RowReading& b);
