/*
 * The command table: each entry gives one command's id, its label, the token typed for it at the
 * command line (null where none can be typed), its shape, the number of stack operands it takes, a
 * phrase naming its result, a check that returns why it would be refused given the room left for
 * digits, and either the computation of its result or the Calculator member that carries it out.
 * The checks and computations get an Operands view and read x, y and m through the helpers below.
 * commandOf reaches an entry by indexing with its id, while commandOfToken searches the entries'
 * tokens and then the aliases.
 */
#include "calculator/command_table.h"

#include <cstring>
#include <memory>

#include "calculator/calculator.h"
#include "calculator/operand_checks.h"
#include "functions/constants.h"
#include "functions/elementary.h"
#include "functions/inverse_tangent.h"
#include "functions/trigonometry.h"
#include "generators/generators.h"
#include "number/big_number.h"
#include "number/integer_division.h"
#include "number/integer_gcd.h"
#include "number/integer_square_root.h"
#include "number/power_mod.h"
#include "number/prime_test.h"

namespace {

// Operands in the order the operators name them: x the second, y the top; of the
// three of power mod, x y m from the deepest to the top.
const BigNumber& second(Operands operands) { return operands.values[operands.count - 2]; }
// The last of the values, y for a two-operand command and the only operand of a one-operand
// command; second reads the one below it, so both need count of at least 1 and 2.
const BigNumber& top(Operands operands) { return operands.values[operands.count - 1]; }
// Reads values[0], not values[count - 3]: it is the third from the top only when count is 3, as
// for Power Mod, where it is x.
const BigNumber& third(Operands operands) { return operands.values[0]; }

// An operand as the integer steps take it, trimmed; a stack entry has that form
// already, and is then read where it lies rather than copied.
class Whole {
public:
    // trimmedForm either returns x itself, when it is already trimmed, or writes the trimmed copy
    // into store and returns that; value is bound to whichever comes back.
    explicit Whole(const BigNumber& x) : value(trimmedForm(x, false, store)) {}
    // Each use in the table is a temporary inside one call, such as
    // floorDivision(*Whole(second(o)), *Whole(top(o))); the temporaries live until that full
    // expression ends, so the reference handed over stays valid for the whole call.
    const BigNumber& operator*() const { return value; }

private:
    // store must stay declared above value: members are built in declaration order, so store
    // exists before value's initializer passes it to trimmedForm to write into.
    BigNumber store;
    // Refers either to the operand the Whole was built from or to store, so that operand must
    // outlive the Whole.
    const BigNumber& value;
};

// The Prime Test result: BigNumber(1) for a probable prime, a default-constructed BigNumber
// otherwise.
BigNumber truthValue(bool value) { return value ? BigNumber(1) : BigNumber(); }

// pi and e arrive as text, which is parsed off the main thread too.
BigNumber parsed(char* (*compute)(int places), int places)
{
    // The text computed for the given places is owned here and released with delete[] when parsed
    // returns, and also when the parse throws.
    const std::unique_ptr<char[]> text(compute(places));
    // The digits are parsed into the BigNumber that becomes the result.
    return BigNumber(text.get());
}

// Adapts refuseGenerated to the shape every table check has; a generator takes no operands, so
// only the precision and the room decide its refusal, and the operands' values and count go
// unread.
const char* refuseGeneratedValue(Operands o, long long room) { return refuseGenerated(o.precision, room); }

// x^y of a y that is not whole is e^(y ln x), correctly rounded; a whole y keeps the
// exact integer power.
BigNumber powerOf(Operands o)
{
    // The exponent is y, the top; for x = 2 and y = 10 this branch runs integerPower(10) through
    // wholeValue's int, keeping the exact power.
    if (isWholeExponent(top(o)))
        return second(o).integerPower(wholeValue(top(o)), o.precision);
    // For x = 2 and y = 0.5 the exponent is not whole, so realPower computes e^(0.5 ln 2) to the
    // precision.
    return realPower(second(o), top(o), o.precision);
}

// True exactly when powerOf takes its realPower branch: y = 0.5 gives true, y = 3 gives false. The
// Power entry carries it as its last field.
bool isRealPower(Operands o) { return !isWholeExponent(top(o)); }

}  // namespace

// clang-format off
const Command kCommands[] = {
    {CommandId::Plus, "+", "+", CommandShape::Operator, 2, "the sum x + y",
     [](Operands o, long long room) { return refuseSum(second(o), top(o), room); },
     [](Operands o) { return second(o).plus(top(o)); }, false, nullptr},
    {CommandId::Minus, "-", "-", CommandShape::Operator, 2, "the difference x - y",
     [](Operands o, long long room) { return refuseSum(second(o), top(o), room); },
     [](Operands o) { return second(o).minus(top(o)); }, false, nullptr},
    {CommandId::Times, "x", "x", CommandShape::Operator, 2, "the product x times y",
     [](Operands o, long long room) { return refuseProduct(second(o), top(o), room); },
     [](Operands o) { return second(o).times(top(o)); }, true, nullptr},
    {CommandId::Divide, "/", "/", CommandShape::Operator, 2, "the quotient x / y",
     [](Operands o, long long room) { return refuseQuotient(second(o), top(o), o.precision, room); },
     [](Operands o) { return second(o).dividedBy(top(o), o.precision); }, true, nullptr},
    // The engine reads exponents, orders and factorial arguments as machine ints; they
    // are handed over as the int of their value, so an untrimmed form cannot convert to
    // anything else.
    {CommandId::Power, "x^y", "^", CommandShape::Operator, 2, "the power x^y",
     [](Operands o, long long room) { return refusePower(second(o), top(o), o.precision, room); },
     powerOf, true, nullptr, isRealPower},
    {CommandId::Root, "x^(1/y)", "root", CommandShape::Operator, 2, "the root x^(1/y)",
     [](Operands o, long long room) { return refuseRoot(second(o), top(o), o.precision, room); },
     [](Operands o) { return second(o).nthRoot(wholeValue(top(o)), o.precision); }, true, nullptr},
    {CommandId::Square, "x^2", "sq", CommandShape::Operator, 1, "the square x^2",
     [](Operands o, long long room) { return refuseSquare(top(o), room); },
     [](Operands o) { return top(o).square(); }, true, nullptr},
    {CommandId::SquareRoot, "x^(1/2)", "sqrt", CommandShape::Operator, 1, "the square root x^(1/2)",
     [](Operands o, long long room) { return refuseSquareRoot(top(o), o.precision, room); },
     [](Operands o) { return top(o).squareRoot(o.precision); }, true, nullptr},
    {CommandId::Factorial, "n!", "!", CommandShape::Operator, 1, "the factorial n!",
     [](Operands o, long long room) { return refuseFactorial(top(o), room); },
     [](Operands o) { return BigNumber(wholeValue(top(o))).factorial(); }, false, nullptr},
    {CommandId::Reciprocal, "1/n", "inv", CommandShape::Operator, 1, "the reciprocal 1/n",
     [](Operands o, long long room) { return refuseReciprocal(top(o), o.precision, room); },
     [](Operands o) { return top(o).reciprocal(o.precision); }, true, nullptr},
    {CommandId::Pi, "pi", "pi", CommandShape::Generator, 0, "pi", refuseGeneratedValue,
     [](Operands o) { return parsed(computePi, o.precision); }, false, nullptr},
    {CommandId::E, "e", "e", CommandShape::Generator, 0, "e", refuseGeneratedValue,
     [](Operands o) { return parsed(computeE, o.precision); }, false, nullptr},
    // Quick enough to need no progress window.
    {CommandId::Random, "Rand", "rand", CommandShape::Generator, 0, nullptr, refuseGeneratedValue,
     [](Operands o) { return randomNumber(o.precision); }, false, nullptr},
    // The average is the sum followed by a division that only adds places below it, so
    // the average's bound holds for the sum too. The results are shown as computed.
    {CommandId::Sum, "Sum", "sum", CommandShape::Statistic, 0, "the sum of the data",
     [](Operands o, long long room) { return refuseAverage(o.values, o.count, room); },
     [](Operands o) { return sum(o.values, o.count); }, false, nullptr},
    {CommandId::Average, "Avg", "avg", CommandShape::Statistic, 0, "the average of the data",
     [](Operands o, long long room) { return refuseAverage(o.values, o.count, room); },
     [](Operands o) { return average(o.values, o.count); }, false, nullptr},
    {CommandId::StandardDeviation, "stddev", "stddev", CommandShape::Statistic, 0,
     "the standard deviation of the data",
     [](Operands o, long long room) { return refuseStandardDeviation(o.values, o.count, o.precision, room); },
     [](Operands o) { return standardDeviation(o.values, o.count, o.precision); }, false, nullptr},
    {CommandId::Copy, "Copy", "dup", CommandShape::Stack, 0, nullptr, nullptr, nullptr, false,
     &Calculator::copyArgument},
    {CommandId::Delete, "Delete", "drop", CommandShape::Stack, 0, nullptr, nullptr, nullptr, false,
     &Calculator::deleteArgument},
    {CommandId::Undo, "Undo", "undo", CommandShape::Stack, 0, nullptr, nullptr, nullptr, false, &Calculator::undo},
    {CommandId::Redo, "Redo", "redo", CommandShape::Stack, 0, nullptr, nullptr, nullptr, false, &Calculator::redo},
    {CommandId::Retrieve, "Retrieve", nullptr, CommandShape::Stack, 0, nullptr, nullptr, nullptr, false,
     &Calculator::retrieve},
    {CommandId::CopyLastValue, "Copy", nullptr, CommandShape::Stack, 0, nullptr, nullptr, nullptr, false,
     &Calculator::copyLastValue},
    {CommandId::DeleteLastValue, "Delete", nullptr, CommandShape::Stack, 0, nullptr, nullptr, nullptr, false,
     &Calculator::deleteLastValue},
    {CommandId::Load, "Load", nullptr, CommandShape::Stack, 0, nullptr, nullptr, nullptr, false, &Calculator::load},
    {CommandId::Swap, "Swap", "swap", CommandShape::StackOperator, 0, nullptr, nullptr, nullptr, false,
     &Calculator::swapTop},
    {CommandId::RollDown, "Roll Down", "rolldown", CommandShape::StackOperator, 0, nullptr, nullptr, nullptr, false,
     &Calculator::rollDown},
    {CommandId::RollUp, "Roll Up", "rollup", CommandShape::StackOperator, 0, nullptr, nullptr, nullptr, false,
     &Calculator::rollUp},
    {CommandId::Over, "Over", "over", CommandShape::StackOperator, 0, nullptr, nullptr, nullptr, false,
     &Calculator::copySecond},
    {CommandId::Pick, "Pick", "pick", CommandShape::StackOperator, 0, nullptr, nullptr, nullptr, false,
     &Calculator::pick},
    {CommandId::ClearStack, "Clear Stack", "clear", CommandShape::Stack, 0, nullptr, nullptr, nullptr, false,
     &Calculator::clearStack},
    {CommandId::Negate, "Negate", "neg", CommandShape::StackOperator, 0, nullptr, nullptr, nullptr, false,
     &Calculator::negate},
    {CommandId::LastOperands, "Last Operands", "lastargs", CommandShape::StackOperator, 0, nullptr, nullptr, nullptr,
     false, &Calculator::pushLastOperands},
    // The integer commands: exact, on whole operands.
    {CommandId::Modulo, "Mod", "mod", CommandShape::Operator, 2, "the mod x mod y",
     [](Operands o, long long room) { return refuseFlooredDivision(second(o), top(o), room); },
     [](Operands o) { return floorDivision(*Whole(second(o)), *Whole(top(o))).remainder; }, false, nullptr},
    {CommandId::IntegerQuotient, "Integer Quotient", "idiv", CommandShape::Operator, 2,
     "the integer quotient of x by y",
     [](Operands o, long long room) { return refuseFlooredDivision(second(o), top(o), room); },
     [](Operands o) { return floorDivision(*Whole(second(o)), *Whole(top(o))).quotient; }, false, nullptr},
    {CommandId::Gcd, "GCD", "gcd", CommandShape::Operator, 2, "the greatest common divisor of x and y",
     [](Operands o, long long room) { return refuseGcd(second(o), top(o), room); },
     [](Operands o) { return greatestCommonDivisor(*Whole(second(o)), *Whole(top(o))); }, false, nullptr},
    {CommandId::Lcm, "LCM", "lcm", CommandShape::Operator, 2, "the least common multiple of x and y",
     [](Operands o, long long room) { return refuseLcm(second(o), top(o), room); },
     [](Operands o) { return leastCommonMultiple(*Whole(second(o)), *Whole(top(o))); }, false, nullptr},
    {CommandId::PowerModulo, "Power Mod", "powmod", CommandShape::Operator, 3, "the power x^y mod m",
     [](Operands o, long long room) { return refusePowerModulo(third(o), second(o), top(o), room); },
     [](Operands o) { return powerModulo(*Whole(third(o)), *Whole(second(o)), *Whole(top(o))); }, false,
     nullptr},
    {CommandId::PrimeTest, "Prime Test", "isprime", CommandShape::Operator, 1, "the prime test of n",
     [](Operands o, long long room) { return refusePrimeTest(top(o), room); },
     [](Operands o) { return truthValue(isProbablePrime(*Whole(top(o)))); }, false, nullptr},
    {CommandId::IntegerSquareRoot, "Integer Square Root", "isqrt", CommandShape::Operator, 1,
     "the integer square root of n",
     [](Operands o, long long room) { return refuseIntegerSquareRoot(top(o), room); },
     [](Operands o) { return integerSquareRoot(*Whole(top(o))); }, false, nullptr},
    // The functions and constants show their values correctly rounded, whatever their
    // digits: a run of nines there is the value's own.
    {CommandId::Sine, "sin", "sin", CommandShape::Operator, 1, "the sine sin x",
     [](Operands o, long long room) { return refuseTrigonometric(top(o), o.precision, o.degrees, false, room); },
     [](Operands o) { return ratioOf(Ratio::Sine, top(o), o.precision, o.degrees); }, false, nullptr},
    {CommandId::Cosine, "cos", "cos", CommandShape::Operator, 1, "the cosine cos x",
     [](Operands o, long long room) { return refuseTrigonometric(top(o), o.precision, o.degrees, false, room); },
     [](Operands o) { return ratioOf(Ratio::Cosine, top(o), o.precision, o.degrees); }, false, nullptr},
    {CommandId::Tangent, "tan", "tan", CommandShape::Operator, 1, "the tangent tan x",
     [](Operands o, long long room) { return refuseTrigonometric(top(o), o.precision, o.degrees, true, room); },
     [](Operands o) { return ratioOf(Ratio::Tangent, top(o), o.precision, o.degrees); }, false, nullptr},
    {CommandId::Arcsine, "asin", "asin", CommandShape::Operator, 1, "the arcsine asin x",
     [](Operands o, long long room) { return refuseInverseSine(top(o), o.precision, room); },
     [](Operands o) { return inverseOf(Inverse::Sine, top(o), o.precision, o.degrees); }, false, nullptr},
    {CommandId::Arccosine, "acos", "acos", CommandShape::Operator, 1, "the arccosine acos x",
     [](Operands o, long long room) { return refuseInverseSine(top(o), o.precision, room); },
     [](Operands o) { return inverseOf(Inverse::Cosine, top(o), o.precision, o.degrees); }, false, nullptr},
    {CommandId::Arctangent, "atan", "atan", CommandShape::Operator, 1, "the arctangent atan x",
     [](Operands o, long long room) { return refuseArctangent(top(o), o.precision, room); },
     [](Operands o) { return inverseOf(Inverse::Tangent, top(o), o.precision, o.degrees); }, false, nullptr},
    {CommandId::GoldenRatio, "Golden Ratio", "phi", CommandShape::Generator, 0, "the golden ratio",
     refuseGeneratedValue, [](Operands o) { return goldenRatio(o.precision); }, false, nullptr},
    {CommandId::Catalan, "Catalan's Constant", "catalan", CommandShape::Generator, 0, "Catalan's constant",
     refuseGeneratedValue, [](Operands o) { return catalanConstant(o.precision); }, false, nullptr},
    // The functions and constants are correctly rounded: no clean-up of digit runs.
    {CommandId::NaturalLog, "ln", "ln", CommandShape::Operator, 1, "the natural logarithm ln x",
     [](Operands o, long long room) { return refuseLogarithm(top(o), o.precision, room); },
     [](Operands o) { return naturalLog(top(o), o.precision); }, false, nullptr},
    {CommandId::CommonLog, "log10", "log10", CommandShape::Operator, 1, "the logarithm log10 x",
     [](Operands o, long long room) { return refuseLogarithm(top(o), o.precision, room); },
     [](Operands o) { return commonLog(top(o), o.precision); }, false, nullptr},
    {CommandId::Exponential, "exp", "exp", CommandShape::Operator, 1, "the exponential e^x",
     [](Operands o, long long room) { return refuseExponential(top(o), o.precision, room); },
     [](Operands o) { return exponential(top(o), o.precision); }, false, nullptr},
    {CommandId::PowerOfTen, "10^x", "exp10", CommandShape::Operator, 1, "the power 10^x",
     [](Operands o, long long room) { return refusePowerOfTen(top(o), o.precision, room); },
     [](Operands o) { return powerOfTen(top(o), o.precision); }, false, nullptr},
    {CommandId::HyperbolicSine, "sinh", "sinh", CommandShape::Operator, 1, "the hyperbolic sine sinh x",
     [](Operands o, long long room) { return refuseExponential(top(o), o.precision, room); },
     [](Operands o) { return hyperbolicSine(top(o), o.precision); }, false, nullptr},
    {CommandId::HyperbolicCosine, "cosh", "cosh", CommandShape::Operator, 1, "the hyperbolic cosine cosh x",
     [](Operands o, long long room) { return refuseExponential(top(o), o.precision, room); },
     [](Operands o) { return hyperbolicCosine(top(o), o.precision); }, false, nullptr},
    {CommandId::HyperbolicTangent, "tanh", "tanh", CommandShape::Operator, 1, "the hyperbolic tangent tanh x",
     [](Operands o, long long room) { return refuseHyperbolicTangent(top(o), o.precision, room); },
     [](Operands o) { return hyperbolicTangent(top(o), o.precision); }, false, nullptr},
    {CommandId::Ln2, "ln 2", "ln2", CommandShape::Generator, 0, "ln 2",
     [](Operands o, long long room) { return refuseLogConstant(o.precision, room); },
     [](Operands o) { return ln2Constant(o.precision); }, false, nullptr},
    {CommandId::Ln10, "ln 10", "ln10", CommandShape::Generator, 0, "ln 10",
     [](Operands o, long long room) { return refuseLogConstant(o.precision, room); },
     [](Operands o) { return ln10Constant(o.precision); }, false, nullptr},
    {CommandId::EulerGamma, "Euler's gamma", "euler", CommandShape::Generator, 0, "Euler's gamma",
     [](Operands o, long long room) { return refuseEulerGamma(o.precision, room); },
     [](Operands o) { return eulerGammaConstant(o.precision); }, false, nullptr},
};
// clang-format on
const std::size_t kCommandCount = sizeof kCommands / sizeof kCommands[0];

// Extra tokens for commands whose own token differs: "*" reaches Times, whose token is "x", so
// either may be typed.
const TokenAlias kTokenAliases[] = {
    {"*", CommandId::Times},
};
// Counted by sizeof, so an alias added to the list needs no other change.
const std::size_t kTokenAliasCount = sizeof kTokenAliases / sizeof kTokenAliases[0];

// No bounds check is made: id must name an entry, and the n-th entry of kCommands must carry the
// id whose value is n. An entry inserted, dropped or moved out of CommandId's order makes every
// lookup by id return the wrong command.
const Command& commandOf(CommandId id)
{
    // The id's value is the index; the entry is returned by reference into the static table, so it
    // stays valid for the program's life.
    return kCommands[static_cast<std::size_t>(id)];
}

// token must be a non-null string, as strcmp reads it; the search is linear over both tables.
const Command* commandOfToken(const char* token)
{
    // Entries with a null token (Retrieve, the data list's Copy and Delete, and Load) are skipped
    // and cannot be typed. The first match wins, and entries are searched before aliases, so an
    // alias spelling a token an entry already owns is never reached.
    for (const Command& command : kCommands)
        if (command.token && std::strcmp(command.token, token) == 0)
            return &command;
    // An alias resolves through commandOf, so it depends on the same order of kCommands as lookups
    // by id.
    for (const TokenAlias& alias : kTokenAliases)
        if (std::strcmp(alias.token, token) == 0)
            return &commandOf(alias.id);
    // An unknown token, such as a misspelled name, yields null, and the caller must check for it
    // before use.
    return nullptr;
}
