// The Newton iterations work each residual out from the estimate's power cut
// to P + 10 + G digits, and form each step as one product X*(1 + r), so that
// no pass handles the whole estimate of up to 2P digits. None of that may
// change a digit: the results must be those of the schedule carried out
// step by step with whole numbers, as written here, for every residual
// guard G, the small ones that send most residuals back to the whole
// estimate included. The bound that makes the cut residuals safe is checked
// against GMP.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "allocation_probe.h"
#include "number/big_number.h"
#include "number/cut_power.h"
#include "number/newton_schedule.h"
#include "number/newton_start.h"
#include "number/settings.h"
#include "precision_support.h"

namespace {

// A guard too large for any cut: every residual comes from the whole estimate.
constexpr long long kNoCutGuard = 1000000000;  // digits

// Small guards: with 14 a residual worked out from a cut power is accepted
// only when its one deciding digit settles it, with 13 or less never. At 0 a
// cut residual is wrong in its last kept digits, so accepting one would show.
constexpr long long kOneDigitGuard = 14;          // digits
constexpr long long kAlwaysRecomputedGuard = 13;  // digits
constexpr long long kFarTooSmallGuard = 0;        // digits

// P = g + n + |e| + 1 for a trimmed operand.
long long targetOf(const BigNumber& trimmed, long long precision)
{
    const long long exponent = trimmed.exponent < 0 ? -static_cast<long long>(trimmed.exponent) : trimmed.exponent;
    return precision + trimmed.length + exponent + 1;
}

// Half up to P - 1 digits when the estimate reaches index P - 1; a carry out
// of the first digit leaves 1 one place higher.
void roundHalfUp(BigNumber& x, long long target)
{
    if (x.length < target) {
        return;
    }
    const int kept = static_cast<int>(target - 1);
    if (x.digits[kept] >= 5.0) {
        int i = kept - 1;
        for (; i >= 0 && x.digits[i] == 9.0; --i) {
            x.digits[i] = 0.0;
        }
        if (i < 0) {
            x.digits[0] = 1.0;
            x.length = 1;
            x.exponent += 1;
            return;
        }
        x.digits[i] += 1.0;
    }
    x.length = kept;
}

// The residuals a Newton step receives, as cut, in plain text.
using Residuals = std::vector<std::string>;

// The step X + X*(c*r) as a sum, noting the cut residual it receives.
BigNumber referenceStep(const BigNumber& x, const BigNumber& c, const BigNumber& r, Residuals* residuals)
{
    if (residuals != nullptr) {
        residuals->push_back(plainText(r));
    }
    return x.plus(x.times(c.times(r)));
}

// The schedule step by step: residual 1 - a*X^k from the whole estimate,
// the stop tests, the cuts to P + 10 digits and down to 10^-(P+9), and the
// step X + X*(c*r).
BigNumber referenceIteration(const BigNumber& a, int k, long long precision, const BigNumber& c, BigNumber x,
                             Residuals* residuals = nullptr)
{
    const long long target = targetOf(a, precision);
    for (;;) {
        BigNumber r = a.times(x.integerPower(k, effectivePrecision()));
        r.subtractFromOne();
        if (-static_cast<long long>(r.exponent) > target) {
            roundHalfUp(x, target);
            x.trim();
            return x;
        }
        if (r.exponent == 0 && r.digits[0] == 0.0) {
            x.trim();
            return x;
        }
        if (x.length > target + 10) {
            x.length = static_cast<int>(target + 10);
        }
        if (r.length - r.exponent > target + 10) {
            r.length = static_cast<int>(target + 10 + r.exponent);
        }
        x = referenceStep(x, c, r, residuals);
    }
}

// The same through NewtonSchedule::refine with a residual guard G.
BigNumber scheduledIteration(const BigNumber& a, int k, long long precision, const BigNumber& c, BigNumber x,
                             long long guard, Residuals* residuals)
{
    const NewtonSchedule schedule(a, precision, guard);
    schedule.refine(x, a, static_cast<unsigned int>(k), [&](const BigNumber& estimate, const BigNumber& r) {
        return referenceStep(estimate, c, r, residuals);
    });
    return x;
}

BigNumber referenceReciprocal(const BigNumber& receiver, long long precision)
{
    BigNumber a(receiver);
    a.trim();
    if (a.length == 1 && a.digits[0] == 0.0) {
        return a;
    }
    return referenceIteration(a, 1, precision, BigNumber(1), reciprocalStart(a));
}

// For orders of magnitude 2 and more: c = 0.5 for the square root, else 1/k
// at the precision stepFactorPrecision gives.
BigNumber referenceRoot(const BigNumber& operand, int order)
{
    const int k = order < 0 ? -order : order;
    BigNumber x(operand);
    x.trim();
    if (x.length == 1 && x.digits[0] == 0.0) {
        return x;
    }
    if (k % 2 == 0) {
        x.negative = 0;
    }
    const long long precision = effectivePrecision();
    const BigNumber c = order == 2
        ? decimal(".5")
        : referenceReciprocal(BigNumber(k), stepFactorPrecision(targetOf(x, precision), effectivePrecision()));
    const BigNumber y = referenceIteration(x, k, precision, c, inverseRootStart(x, k, order == 2));
    const BigNumber root = x.times(y.integerPower(k - 1, effectivePrecision()));
    return order < 0 ? referenceReciprocal(root, precision) : root;
}

struct Iteration {
    std::string name;
    int precision;
    std::function<NewtonResult(long long guard)> iterate;
    std::function<BigNumber()> reference;
};

std::vector<Iteration> iterations()
{
    std::vector<Iteration> table;
    const char* reciprocals[] = {"7", "3", "2", "1.000000000000001", ".0007", "-123.456", "99999999999999999999"};
    for (const int precision : {0, 1, 5, 60, 700, 2500}) {
        for (const char* text : reciprocals) {
            const BigNumber a = decimal(text);
            table.push_back({std::string("1/") + text, precision,
                             [a, precision](long long guard) { return reciprocalIteration(a, precision, guard); },
                             [a, precision] { return referenceReciprocal(a, precision); }});
        }
    }
    const struct {
        const char* operand;
        int order;
    } roots[] = {{"2", 2}, {"3", 3}, {".5", 2}, {"7e-31", -2}, {"123456.789", 5}, {"9", 2},
                 {"2", 7}, {"-5", 3}, {"3", 4}, {"1e-99", -9}, {"8", 3}, {"2", 6}};
    for (const int precision : {0, 3, 50, 400, 1500}) {
        for (const auto& root : roots) {
            const BigNumber x = decimal(root.operand);
            const int order = root.order;
            table.push_back(
                {std::string("root ") + std::to_string(order) + " of " + root.operand, precision,
                 [x, order](long long guard) { return rootIteration(x, order, effectivePrecision(), guard); },
                 [x, order] { return referenceRoot(x, order); }});
        }
    }
    const BigNumber longOperand = randomOperand(300, 400, false);
    for (const int order : {-2, 2, 3}) {
        table.push_back({"root " + std::to_string(order) + " of a 300-digit number", 800,
                         [longOperand, order](long long guard) {
                             return rootIteration(longOperand, order, effectivePrecision(), guard);
                         },
                         [longOperand, order] { return referenceRoot(longOperand, order); }});
    }
    table.push_back({"1/a 300-digit number", 800,
                     [longOperand](long long guard) { return reciprocalIteration(longOperand, 800, guard); },
                     [longOperand] { return referenceReciprocal(longOperand, 800); }});
    return table;
}

TEST(NewtonResidual, EveryGuardGivesTheDigitsOfTheWholeEstimates)
{
    int recomputedAtSmallGuards = 0;
    for (const Iteration& row : iterations()) {
        SCOPED_TRACE(row.name + " at " + std::to_string(row.precision));
        PrecisionScope precision(row.precision);
        const std::string expected = plainText(row.reference());
        const NewtonResult uncut = row.iterate(kNoCutGuard);
        EXPECT_EQ(plainText(uncut.value), expected);
        EXPECT_EQ(uncut.recomputedResiduals, 0);
        for (const long long guard :
             {NewtonSchedule::kResidualGuardDigits, kOneDigitGuard, kAlwaysRecomputedGuard, kFarTooSmallGuard}) {
            SCOPED_TRACE("guard " + std::to_string(guard));
            const NewtonResult result = row.iterate(guard);
            EXPECT_EQ(plainText(result.value), expected);
            EXPECT_EQ(result.residuals, uncut.residuals);
            if (guard != NewtonSchedule::kResidualGuardDigits) {
                recomputedAtSmallGuards += result.recomputedResiduals;
            }
        }
    }
    EXPECT_GT(recomputedAtSmallGuards, 0);
}

// Every residual the step receives, cut, is the one the whole estimate
// gives, digit for digit, at every guard: the last kept digits of a residual
// worked out from a cut power that is accepted when it must not be would
// differ here, though the guard digits of the estimate may hide it in the result.
TEST(NewtonResidual, EveryCutResidualIsTheWholeEstimatesOne)
{
    const struct {
        const char* operand;
        int k;
        int precision;
    } cases[] = {{"7", 1, 900},  {"3", 1, 2000}, {"-1.23", 1, 700}, {"99999999999999999999", 1, 1500},
                 {"2", 2, 1200}, {".5", 2, 800}, {"3", 3, 600},     {"-5", 5, 400},
                 {"1.000000000000001", 2, 1000}};
    const BigNumber longOperand = randomOperand(200, -150, false);
    for (const auto& row : cases) {
        for (const bool useLong : {false, true}) {
            const BigNumber a = useLong ? longOperand : decimal(row.operand);
            SCOPED_TRACE(plainText(a).substr(0, 40) + " order " + std::to_string(row.k) + " at " +
                         std::to_string(row.precision));
            PrecisionScope precision(row.precision);
            const BigNumber c = row.k == 1 ? BigNumber(1) : referenceReciprocal(BigNumber(row.k), row.precision);
            const BigNumber start = row.k == 1 ? reciprocalStart(a) : inverseRootStart(a, row.k, row.k == 2);
            Residuals expected;
            const std::string value = plainText(referenceIteration(a, row.k, row.precision, c, start, &expected));
            for (const long long guard : {NewtonSchedule::kResidualGuardDigits, kOneDigitGuard, kFarTooSmallGuard}) {
                SCOPED_TRACE("guard " + std::to_string(guard));
                Residuals received;
                EXPECT_EQ(plainText(scheduledIteration(a, row.k, row.precision, c, start, guard, &received)), value);
                EXPECT_EQ(received, expected);
            }
        }
    }
}

// The residual never squares the whole estimate: the longest array of the
// square root of 2 stays near 2P digits (the square of the cut estimate),
// where the whole estimate of about 2P digits would square to 4P.
TEST(NewtonResidual, CutEstimatesKeepThePowersShort)
{
    PrecisionScope precision(3000);
    resetLargestArray();
    const NewtonResult cut = rootIteration(decimal("2"), 2, effectivePrecision());
    const std::size_t cutLongest = largestArrayBytes() / sizeof(double);
    resetLargestArray();
    const NewtonResult uncut = rootIteration(decimal("2"), 2, effectivePrecision(), kNoCutGuard);
    const std::size_t uncutLongest = largestArrayBytes() / sizeof(double);
    EXPECT_EQ(plainText(cut.value), plainText(uncut.value));
    EXPECT_LT(cutLongest, 2 * 3000 + 200);
    EXPECT_GT(uncutLongest, 3 * 3000);
}

// |integer x 10^scale| as an integer in units of 10^unit (unit <= scale);
// out and integer are different integers.
void magnitudeInUnits(mpz_ptr out, mpz_srcptr integer, long long scale, long long unit)
{
    mpz_ui_pow_ui(out, 10, static_cast<unsigned long>(scale - unit));
    mpz_mul(out, out, integer);
    mpz_abs(out, out);
}

// cutPower's bound: with every step cut to `kept` digits the power keeps its
// sign and lies within [(1 - 3n 10^(1-kept)) |b^n|, |b^n|].
TEST(NewtonResidual, CutPowersStayWithinTheirBound)
{
    for (int i = 0; i < 300; ++i) {
        const BigNumber base = randomOperand(randomInt(1, 60), randomInt(-20, 20), randomInt(0, 1) == 1);
        const unsigned int n = static_cast<unsigned int>(randomInt(0, 4) == 0 ? randomInt(41, 300) : randomInt(1, 40));
        const int kept = randomInt(1, 40);
        SCOPED_TRACE(plainText(base) + " ^ " + std::to_string(n) + " cut to " + std::to_string(kept));
        const BigNumber cut = cutPower(base, n, kept);
        EXPECT_LE(cut.length, kept);
        Integer power;
        const long long powerScale = setInteger(power.value, base) * n;
        mpz_pow_ui(power.value, power.value, n);
        Integer cutValue;
        const long long cutScale = setInteger(cutValue.value, cut);
        EXPECT_EQ(mpz_sgn(cutValue.value), mpz_sgn(power.value));
        const long long unit = powerScale < cutScale ? powerScale : cutScale;
        Integer exact;
        Integer approximate;
        magnitudeInUnits(exact.value, power.value, powerScale, unit);
        magnitudeInUnits(approximate.value, cutValue.value, cutScale, unit);
        EXPECT_LE(mpz_cmp(approximate.value, exact.value), 0);
        // 10^(kept-1) (|b^n| - |cut|) <= 3n |b^n|
        Integer loss;
        mpz_sub(loss.value, exact.value, approximate.value);
        Integer scaledLoss;
        magnitudeInUnits(scaledLoss.value, loss.value, kept - 1, 0);
        mpz_mul_ui(exact.value, exact.value, 3UL * n);
        EXPECT_LE(mpz_cmp(scaledLoss.value, exact.value), 0);
    }
}

}  // namespace
