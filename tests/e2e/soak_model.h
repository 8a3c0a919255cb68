#pragma once

#include <optional>
#include <string>
#include <vector>

#include "soak_numbers.h"

// What the soak knows of a value on Sorvex's stack or in its data list, and what it
// foretells of a command before pressing it: which refusal must come, whether it must
// succeed, and how large its work and result may grow. The bounds are loose on purpose:
// they only keep each press quick.

// No press builds a number of more digits than this, about.
constexpr long long kWorkBudget = 20000;  // digits
// Nor writes a longer row or "Last Argument": Wine's multi-line field takes a time that
// grows with the cube of a line's length.
constexpr long long kRenderBudget = 2000;  // digits

// What the driver knows of one value. The powers are those of the digits the program
// holds, which for a sum may include leading or trailing zeros.
struct Value {
    long long top = 0;      // the first digit held has at most this power of ten
    long long lead = 0;     // the first nonzero digit has at least this one
    long long bottom = 0;   // the last digit held has at least this one
    bool negative = false;  // as its row shows
    bool nonzero = false;   // known to be other than zero
    bool fraction = false;  // known to have a nonzero digit behind the point
    std::optional<ExactValue> exact;  // every digit known
    bool typedForm = false;  // held trimmed, as typed text makes it: its rows can be foretold

    static Value typed(const ExactValue& value);
    long long heldDigits() const { return top - bottom + 1; }  // at most
    long long magnitude() const;                               // of any power of ten it involves, at most
    long long renderedDigits(const DisplaySettings& settings) const;  // of its rendering, at most
    bool isWhole() const;                                      // known to be whole
};

// The model's bounds, narrowed by what the value's new row shows.
Value narrowed(const Value& model, const RowReading& row);

enum class Operator { Plus, Minus, Times, Divide, Power, Root, Square, SquareRoot, Factorial, Reciprocal };
enum class Statistic { Sum, Average, StandardDeviation };

// What must happen when a command runs on the values given.
struct Forecast {
    enum Outcome { Success, Refusal, Either };
    Outcome outcome = Either;
    std::string refusal;  // the message that must come, for Refusal
    Value result;         // bounds of the result, unless refused
    long long work = 0;   // digits of the largest number the work builds, about

    // Refused at once, or within the budgets.
    bool quick(const DisplaySettings& settings) const;
};

// The exact result of "+", "-", "x" or "x^2" when every operand is known, and the exact
// sum of the data values when each is; nothing for the other commands, for operands
// too long to work out quickly, and for products the program rounds (runs of zeros or
// nines as long as those it cleans up).
std::optional<ExactValue> exactResult(Operator op, const std::vector<Value>& operands);
std::optional<ExactValue> exactSumOf(const std::vector<Value>& values);

// Operands: second and top for the two-operand operators, the top alone for the others.
Forecast forecastOperator(Operator op, const std::vector<Value>& operands, int precision);
Value randomNumberBounds(int precision);  // Rand: an integer of the precision's digits
Forecast forecastStatistic(Statistic statistic, const std::vector<Value>& values, int precision);
