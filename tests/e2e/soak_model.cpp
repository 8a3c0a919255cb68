#include "soak_model.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "number/division_by_int.h"
#include "number/result_size.h"

namespace {

const char kTooLarge[] = "Result too large";
const char kDivisionByZero[] = "Division by zero";
const char kRootOfNegative[] = "Root of a negative number";
const char kNotWhole[] = "Not a whole number";
const char kFractionalPowerOfNegative[] = "Fractional power of a negative number";
const char kFactorialOfNegative[] = "Factorial of a negative number";

// Exponents, orders and factorial arguments the program takes stay below 10^9.
constexpr long long kIntegerOperandDigits = 9;  // digits
// Results whose powers of ten stay within this are never refused for their exponent.
constexpr long long kSafePower = 1000000000;
// Digits a Newton result may carry beyond its target, and then some.
constexpr long long kGuardDigits = 40;  // digits
// The driver's own sums and products go digit by digit; longer work is left out.
constexpr long long kLongestExactWork = 4000000;  // digit steps
// Products with a run of this many zeros or nines are cleaned up by the program.
constexpr size_t kDigitRunLimit = 100;  // digits
// Bounds stop growing here, far above every budget, so that they never overflow.
constexpr long long kBoundCap = 1000000000000000LL;

long long capped(long long value)
{
    return std::clamp(value, -kBoundCap, kBoundCap);
}

long long cappedProduct(long long a, long long b)
{
    if (a != 0 && std::llabs(b) > kBoundCap / std::llabs(a))
        return (a < 0) == (b < 0) ? kBoundCap : -kBoundCap;
    return a * b;
}

long long floorDivision(long long a, long long b)
{
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

// The model's own count (the driver does not link the engine, whose result_size.h it
// reads only for its limits).
long long digitsOfMagnitude(long long value)
{
    return static_cast<long long>(std::to_string(std::llabs(value)).size());
}

Forecast refused(const char* message)
{
    Forecast forecast;
    forecast.outcome = Forecast::Refusal;
    forecast.refusal = message;
    return forecast;
}

Value bounds(long long top, long long lead, long long bottom)
{
    Value value;
    value.top = capped(top);
    value.lead = capped(std::min(lead, top));
    value.bottom = capped(std::min(bottom, lead));
    return value;
}

// Success when the operands allow it and every power stays small; Either otherwise.
Forecast forecastOf(const Value& result, long long work, bool operandsAllow)
{
    Forecast forecast;
    forecast.result = result;
    forecast.work = capped(work);
    forecast.outcome = operandsAllow && result.magnitude() <= kSafePower ? Forecast::Success : Forecast::Either;
    return forecast;
}

bool isZero(const Value& value)
{
    return value.exact && value.exact->isZero();
}

bool isNegative(const Value& value)
{
    return value.negative && value.nonzero;
}

// The digits a Newton iteration works to: the precision, the operand's digits and its
// exponent's size.
long long newtonDigits(const Value& operand, int precision)
{
    return capped(precision + operand.heldDigits() + operand.magnitude() + 1);
}

// 1/a lies within a factor 10 of 10^-e, and has about twice the Newton digits at most.
Forecast reciprocalOf(const Value& a, int precision)
{
    const long long target = newtonDigits(a, precision);
    const long long lead = -a.top - 1;
    const Value result = bounds(-a.lead + 1, lead, lead - 2 * target - kGuardDigits);
    return forecastOf(result, 2 * target + kGuardDigits + a.heldDigits(), a.nonzero);
}

Forecast productOf(const Value& a, const Value& b)
{
    const Value result = bounds(a.top + b.top + 2, a.lead + b.lead, a.bottom + b.bottom);
    return forecastOf(result, a.heldDigits() + b.heldDigits(), true);
}

// The k-th root lies near 10^(e/k); the Newton digits again bound its length.
Forecast rootOf(const Value& x, long long order, int precision)
{
    const long long target = newtonDigits(x, precision);
    const long long lead = floorDivision(x.lead, order) - 1;
    const Value result = bounds(floorDivision(x.top, order) + 2, lead, lead - 2 * target - kGuardDigits);
    return forecastOf(result, cappedProduct(order, 2 * target + kGuardDigits) + x.heldDigits(), true);
}

// The first forecast's result goes on into the second step.
Forecast followedBy(const Forecast& first, Forecast second)
{
    second.work = capped(std::max(first.work, second.work));
    if (first.outcome == Forecast::Either)
        second.outcome = Forecast::Either;
    return second;
}

// A known refusal for size rests on the true result, which any way of bounding it must
// find too large, or on the digits the Newton iteration must build: its target counts
// the operand's exponent.
bool isKnownBeyond(const Value& value, long long powers)
{
    return value.exact && std::llabs(value.exact->exponent) > powers;
}

bool isNonzeroOfSign(const ExactValue& value, bool negative)
{
    return !value.isZero() && value.negative == negative;
}

// Values of one sign add up without cancelling: the sum's first digit lies at the
// highest first digit or above it, and a last digit alone at the lowest place stays.
// Too large an exponent counts for the sum itself, not for what is made of it.
bool isSumKnownTooLarge(const std::vector<ExactValue>& terms, bool exponentCounts = true)
{
    long long first = terms[0].exponent;
    long long last = terms[0].lastPower();
    int atLast = 0;
    for (const ExactValue& term : terms) {
        if (!isNonzeroOfSign(term, terms[0].negative))
            return false;
        first = std::max(first, term.exponent);
        last = std::min(last, term.lastPower());
    }
    for (const ExactValue& term : terms)
        atLast += term.lastPower() == last ? 1 : 0;
    return (exponentCounts && first > kMaxExponent) || (atLast == 1 && first - last + 1 > kMaxDigits);
}

Forecast sumOf(const Value& a, const Value& b, bool subtract)
{
    if (a.exact && b.exact && isSumKnownTooLarge({*a.exact, subtract ? negated(*b.exact) : *b.exact}))
        return refused(kTooLarge);
    const long long top = std::max(a.top, b.top) + 1;
    const long long bottom = std::min(a.bottom, b.bottom);
    return forecastOf(bounds(top, bottom, bottom), top - bottom + 1, true);
}

// The product's first digit lies at the sum of the operands' first digits or above.
Forecast timesOf(const Value& a, const Value& b)
{
    if (a.exact && b.exact && !a.exact->isZero() && !b.exact->isZero() &&
        a.exact->exponent + b.exact->exponent > kMaxExponent)
        return refused(kTooLarge);
    return productOf(a, b);
}

Forecast quotientOf(const Value& a, const Value& b, int precision)
{
    if (isZero(b))
        return refused(kDivisionByZero);
    if (isKnownBeyond(b, kMaxDigits))
        return refused(kTooLarge);
    const Forecast inverse = reciprocalOf(b, precision);
    return followedBy(inverse, productOf(a, inverse.result));
}

Forecast reciprocalCommand(const Value& a, int precision)
{
    if (isZero(a))
        return refused(kDivisionByZero);
    if (isKnownBeyond(a, kMaxDigits))
        return refused(kTooLarge);
    return reciprocalOf(a, precision);
}

Forecast squareRootOf(const Value& a, int precision)
{
    if (isNegative(a))
        return refused(kRootOfNegative);
    if (isKnownBeyond(a, kMaxDigits))
        return refused(kTooLarge);
    Forecast forecast = rootOf(a, 2, precision);
    if (a.negative)
        forecast.outcome = Forecast::Either;
    return forecast;
}

bool isFraction(const Value& operand)
{
    return operand.fraction || (operand.exact && !operand.exact->isWhole());
}

bool isBeyondIntegerOperands(const Value& operand)
{
    return operand.exact && !operand.exact->isZero() && operand.exact->exponent >= kIntegerOperandDigits;
}

// An exponent or an order: a fraction is refused first, then a size beyond what the
// program takes.
const char* integerRefusal(const Value& operand)
{
    if (isFraction(operand))
        return kNotWhole;
    if (isBeyondIntegerOperands(operand))
        return kTooLarge;
    return nullptr;
}

long long integerValue(const ExactValue& value)
{
    long long magnitude = std::stoll(value.digits);
    for (long long power = value.lastPower(); power > 0; --power)
        magnitude *= 10;
    return value.negative ? -magnitude : magnitude;
}

// A base of L digits, the last of them nonzero, is an integer D >= 10^(L-1) times a
// power of ten, and D^m keeps a nonzero last digit: base^m has m (L - 1) + 1 digits
// at least, and a first digit at m e or above for e >= 0.
bool isPowerKnownTooLarge(const std::optional<ExactValue>& base, long long m)
{
    if (!base || base->isZero())
        return false;
    const long long length = static_cast<long long>(base->digits.size());
    return cappedProduct(m, length - 1) + 1 > kMaxDigits ||
           (base->exponent >= 0 && cappedProduct(m, base->exponent) > kMaxExponent);
}

Forecast powerOf(const Value& base, const Value& exponent, int precision)
{
    // A y that is not whole takes e^(y ln x), correctly rounded: refused for a negative
    // x, and for 0 with a negative y; its size is the program's to judge.
    if (isFraction(exponent)) {
        if (isNegative(base))
            return refused(kFractionalPowerOfNegative);
        if (isZero(base) && isNegative(exponent))
            return refused(kDivisionByZero);
        return forecastOf(Value{}, kBoundCap, false);
    }
    if (const char* refusal = integerRefusal(exponent))
        return refused(refusal);
    if (!exponent.exact)
        return forecastOf(Value{}, kBoundCap, false);
    const long long n = integerValue(*exponent.exact);
    if (n < 0 && isZero(base))
        return refused(kDivisionByZero);
    if (n == 0)
        return forecastOf(bounds(0, 0, 0), 1, true);
    const long long m = std::llabs(n);
    if (m >= 2 && isPowerKnownTooLarge(base.exact, m))
        return refused(kTooLarge);
    const Value power = bounds(cappedProduct(m, base.top + 1), cappedProduct(m, base.lead),
                               std::min(cappedProduct(m, base.bottom), base.bottom));
    const Forecast positive = forecastOf(power, cappedProduct(m, base.heldDigits()), true);
    if (n > 0)
        return positive;
    return followedBy(positive, reciprocalOf(power, precision));
}

Forecast nthRootOf(const Value& x, const Value& order, int precision)
{
    if (const char* refusal = integerRefusal(order))
        return refused(refusal);
    if (!order.exact)
        return forecastOf(Value{}, kBoundCap, false);
    const long long n = integerValue(*order.exact);
    if (n == 0 || (n < 0 && isZero(x)))
        return refused(kDivisionByZero);
    if (n % 2 == 0 && isNegative(x))
        return refused(kRootOfNegative);
    const long long k = std::llabs(n);
    if (k >= 2 && isKnownBeyond(x, kMaxDigits))
        return refused(kTooLarge);
    Forecast root = k == 1 ? forecastOf(bounds(x.top + 1, x.lead, x.bottom), x.heldDigits(), true)
                           : rootOf(x, k, precision);
    if (n % 2 == 0 && x.negative)
        root.outcome = Forecast::Either;
    if (n > 0)
        return root;
    return followedBy(root, reciprocalOf(root.result, precision));
}

// n! has about log10(n!) + 1 digits, all of them in front of the point.
Forecast factorialOf(const Value& n)
{
    if (isFraction(n))
        return refused(kNotWhole);
    if (isNegative(n) && n.isWhole())
        return refused(kFactorialOfNegative);
    if (isBeyondIntegerOperands(n))
        return refused(kTooLarge);
    if (!n.exact)
        return forecastOf(Value{}, kBoundCap, false);
    const long long value = integerValue(*n.exact);
    const long long digits =
        value < 2 ? 1 : static_cast<long long>(std::lgamma(static_cast<double>(value) + 1.0) / std::log(10.0)) + 1;
    if (digits > kMaxDigits)
        return refused(kTooLarge);
    return forecastOf(bounds(digits + 1, digits - 2, 0), digits, true);
}

bool exactSumIsQuick(const ExactValue& a, const ExactValue& b)
{
    return std::max(a.exponent, b.exponent) - std::min(a.lastPower(), b.lastPower()) + 2 <= kLongestExactWork;
}

bool hasLongRun(const ExactValue& value)
{
    return value.digits.find(std::string(kDigitRunLimit, '0')) != std::string::npos ||
           value.digits.find(std::string(kDigitRunLimit, '9')) != std::string::npos;
}

std::optional<ExactValue> exactProductOf(const ExactValue& a, const ExactValue& b)
{
    if (static_cast<long long>(a.digits.size() * b.digits.size()) > kLongestExactWork)
        return std::nullopt;
    const ExactValue product = exactProduct(a, b);
    if (hasLongRun(product))
        return std::nullopt;
    return product;
}

}  // namespace

Value Value::typed(const ExactValue& value)
{
    Value known;
    known.top = value.exponent;
    known.lead = value.exponent;
    known.bottom = value.isZero() ? 0 : value.lastPower();
    known.negative = value.negative;
    known.nonzero = !value.isZero();
    known.fraction = !value.isWhole();
    known.exact = value;
    known.typedForm = true;
    return known;
}

long long Value::magnitude() const
{
    return std::max({std::llabs(top), std::llabs(lead), std::llabs(bottom)});
}

// Below the display limit the plain form writes every place from the first digit (or
// the point) down to the last; above it the scientific form writes at most the limit.
long long Value::renderedDigits(const DisplaySettings& settings) const
{
    if (typedForm)
        return ::renderedDigits(*exact, settings);
    const long long plain = std::max(top, 0LL) - std::min(bottom, 0LL) + 1;
    return std::min(settings.scientific ? heldDigits() : plain, settings.digits);
}

bool Value::isWhole() const
{
    return exact ? exact->isWhole() : bottom >= 0;
}

Value narrowed(const Value& model, const RowReading& row)
{
    if (model.typedForm)
        return model;
    Value value = model;
    value.negative = row.negative;
    value.top = row.shownTop;
    value.bottom = row.complete ? row.shownLast : std::min(model.bottom, row.shownLast);
    if (row.nonzero) {
        value.lead = row.firstPower;
        value.nonzero = true;
        value.fraction = value.fraction || row.lastPower < 0;
    } else {
        value.lead = std::min(model.lead, value.top);
    }
    if (row.complete) {
        ExactValue exact;
        if (row.nonzero) {
            exact.negative = row.negative;
            exact.digits = row.digits;
            exact.exponent = row.firstPower;
        }
        value.exact = exact;
    }
    return value;
}

bool Forecast::quick(const DisplaySettings& settings) const
{
    return outcome == Refusal || (work <= kWorkBudget && result.renderedDigits(settings) <= kRenderBudget);
}

Forecast forecastOperator(Operator op, const std::vector<Value>& operands, int precision)
{
    const Value& top = operands.back();
    const Value& second = operands.front();
    switch (op) {
    case Operator::Plus:
        return sumOf(second, top, false);
    case Operator::Minus:
        return sumOf(second, top, true);
    case Operator::Times:
        return timesOf(second, top);
    case Operator::Divide:
        return quotientOf(second, top, precision);
    case Operator::Power:
        return powerOf(second, top, precision);
    case Operator::Root:
        return nthRootOf(second, top, precision);
    case Operator::Square:
        return timesOf(top, top);
    case Operator::SquareRoot:
        return squareRootOf(top, precision);
    case Operator::Factorial:
        return factorialOf(top);
    case Operator::Reciprocal:
        return reciprocalCommand(top, precision);
    }
    return Forecast{};
}

Value randomNumberBounds(int precision)
{
    return bounds(precision, 0, 0);
}

// The sum starts from a zero digit at the power 0; the average divides it with 1024
// places more; the deviation squares the differences, divides, and takes the root.
Forecast forecastStatistic(Statistic statistic, const std::vector<Value>& values, int precision)
{
    const long long count = static_cast<long long>(values.size());
    if (count < 2)
        return refused("Not enough data");
    long long top = 0;
    long long bottom = 0;
    long long magnitude = 0;
    std::vector<ExactValue> terms;
    for (const Value& value : values) {
        top = std::max(top, value.top);
        bottom = std::min(bottom, value.bottom);
        magnitude = std::max(magnitude, value.magnitude());
        if (value.exact)
            terms.push_back(*value.exact);
    }
    // The average, and the deviation after it, carry every digit of the sum.
    if (terms.size() == values.size() && isSumKnownTooLarge(terms, statistic != Statistic::StandardDeviation))
        return refused(kTooLarge);
    const long long sumTop = top + digitsOfMagnitude(count) + 1;
    const bool small = magnitude <= kSafePower / 10;
    const Forecast total = forecastOf(bounds(sumTop, bottom, bottom), count * (sumTop - bottom + 1), small);
    if (statistic == Statistic::Sum)
        return total;
    const long long meanBottom = bottom - kQuotientExtraDigits - digitsOfMagnitude(count) - 2;
    const Forecast mean = forecastOf(bounds(sumTop, meanBottom, meanBottom), total.work + sumTop - meanBottom, small);
    if (statistic == Statistic::Average)
        return mean;
    const long long productTop = sumTop + top + 3;
    const long long productBottom = meanBottom + bottom;
    const long long varianceTop = productTop + digitsOfMagnitude(count) + 1;
    const long long varianceBottom = productBottom - kQuotientExtraDigits - digitsOfMagnitude(count) - 2;
    const Value variance = bounds(varianceTop, varianceBottom, varianceBottom);
    const Forecast squares = forecastOf(variance, mean.work + count * (productTop - productBottom + 1), small);
    return followedBy(squares, rootOf(variance, 2, precision));
}

std::optional<ExactValue> exactResult(Operator op, const std::vector<Value>& operands)
{
    for (const Value& operand : operands)
        if (!operand.exact)
            return std::nullopt;
    const ExactValue& top = *operands.back().exact;
    const ExactValue& second = *operands.front().exact;
    switch (op) {
    case Operator::Plus:
    case Operator::Minus:
        if (!exactSumIsQuick(second, top))
            return std::nullopt;
        return exactSum(second, op == Operator::Plus ? top : negated(top));
    case Operator::Times:
        return exactProductOf(second, top);
    case Operator::Square:
        return exactProductOf(top, top);
    default:
        return std::nullopt;
    }
}

std::optional<ExactValue> exactSumOf(const std::vector<Value>& values)
{
    ExactValue total;
    for (const Value& value : values) {
        if (!value.exact || !exactSumIsQuick(total, *value.exact))
            return std::nullopt;
        total = exactSum(total, *value.exact);
    }
    return total;
}
