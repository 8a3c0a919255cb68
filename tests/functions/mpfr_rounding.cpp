#include "mpfr_rounding.h"

#include <cmath>
#include <stdexcept>
#include <vector>

#include "support/gmp_values.h"
#include "support/number_fields.h"

namespace {

// The N-digit rounding, ties to even, of a binary value: mpfr_get_str rounds
// correctly to nearest.
RoundedDecimal roundedOf(mpfr_srcptr value, int digits)
{
    RoundedDecimal rounded;
    if (mpfr_zero_p(value)) {
        rounded.digits = "0";
        return rounded;
    }
    mpfr_exp_t exponent = 0;
    char* text = mpfr_get_str(nullptr, &exponent, 10, static_cast<size_t>(digits), value, MPFR_RNDN);
    std::string s = text;
    mpfr_free_str(text);
    if (s[0] == '-') {
        rounded.negative = true;
        s.erase(0, 1);
    }
    while (s.size() > 1 && s.back() == '0')
        s.pop_back();
    rounded.digits = s;
    rounded.firstPower = exponent - 1;
    return rounded;
}

// Bits beyond which a value counts as undecidable: an exact one (sin 900 degrees = 0)
// lies on the boundary of its own rounding at every precision.
constexpr long long kMostBits = 1LL << 24;

}  // namespace

RoundedDecimal decidedRounding(const BoundedValue& evaluate, long long startBits, int digits)
{
    for (long long bits = startBits;; bits *= 2) {
        if (bits > kMostBits)
            throw std::runtime_error("the reference cannot decide the rounding of an exact value");
        Real low(bits);
        Real high(bits);
        evaluate(low.get(), MPFR_RNDD, bits);
        evaluate(high.get(), MPFR_RNDU, bits);
        const RoundedDecimal a = roundedOf(low.get(), digits);
        if (a == roundedOf(high.get(), digits))
            return a;
    }
}

std::string describe(const RoundedDecimal& value)
{
    return (value.negative ? "-" : "") + value.digits + "e" + std::to_string(value.firstPower);
}

RoundedDecimal decimalOf(const BigNumber& number)
{
    RoundedDecimal value;
    value.negative = number.negative != 0;
    value.digits = storedDigits(number);
    value.firstPower = number.exponent;
    return value;
}

namespace {

// A decimal argument is rarely a binary one: it is enclosed by its roundings down and
// up, in degrees times pi/180 rounded outward as well (the end's sign deciding which
// end of pi), at more bits than the result. The function, monotonic on so narrow an
// interval (no decimal argument lies that close to one of its turning points), is
// then bounded by its values at the two ends, each rounded the way asked.
void boundOf(MpfrFunction f, const BigNumber& x, bool degrees, mpfr_ptr out, mpfr_rnd_t rounding, long long bits)
{
    Rational exact;
    toRational(x, exact.value);
    const long long argumentBits = 2 * bits + bitsFor(x.length + std::abs(static_cast<long long>(x.exponent)));
    Real lowEnd(argumentBits);
    Real highEnd(argumentBits);
    mpfr_set_q(lowEnd.get(), exact.value, MPFR_RNDD);
    mpfr_set_q(highEnd.get(), exact.value, MPFR_RNDU);
    if (degrees) {
        Real pi(argumentBits);
        for (Real* end : {&lowEnd, &highEnd}) {
            const mpfr_rnd_t outward = end == &highEnd ? MPFR_RNDU : MPFR_RNDD;
            const bool positive = mpfr_sgn(end->get()) > 0;
            mpfr_const_pi(pi.get(), (end == &highEnd) == positive ? MPFR_RNDU : MPFR_RNDD);
            mpfr_mul(end->get(), end->get(), pi.get(), outward);
            mpfr_div_ui(end->get(), end->get(), 180, outward);
        }
    }
    Real a(mpfr_get_prec(out));
    Real b(mpfr_get_prec(out));
    f(a.get(), lowEnd.get(), rounding);
    f(b.get(), highEnd.get(), rounding);
    const bool takeA = rounding == MPFR_RNDD ? mpfr_lessequal_p(a.get(), b.get()) : mpfr_greaterequal_p(a.get(), b.get());
    mpfr_set(out, takeA ? a.get() : b.get(), rounding);
}

}  // namespace

RoundedDecimal referenceOf(MpfrFunction f, const BigNumber& x, int digits, bool degrees)
{
    return decidedRounding([&](mpfr_ptr out, mpfr_rnd_t rounding, long long bits) { boundOf(f, x, degrees, out, rounding, bits); },
                   bitsFor(digits), digits);
}

// The radians bounded the same way, then times 180/pi rounded outward: the factor's
// low end for a low positive value or a high negative one, its high end otherwise.
RoundedDecimal referenceInDegrees(MpfrFunction f, const BigNumber& x, int digits)
{
    return decidedRounding(
        [&](mpfr_ptr out, mpfr_rnd_t rounding, long long bits) {
            Real radians(bits + 64);
            boundOf(f, x, false, radians.get(), rounding, bits + 64);
            const bool factorLow = (rounding == MPFR_RNDD) == (mpfr_sgn(radians.get()) >= 0);
            Real factor(bits + 64);
            mpfr_const_pi(factor.get(), factorLow ? MPFR_RNDU : MPFR_RNDD);
            mpfr_ui_div(factor.get(), 180, factor.get(), factorLow ? MPFR_RNDD : MPFR_RNDU);
            mpfr_mul(out, radians.get(), factor.get(), rounding);
        },
        bitsFor(digits), digits);
}

RoundedDecimal referenceConstant(MpfrConstant f, int digits)
{
    return decidedRounding([&](mpfr_ptr out, mpfr_rnd_t rounding, long long) { f(out, rounding); }, bitsFor(digits),
                           digits);
}

int goldenRatioReference(mpfr_ptr out, mpfr_rnd_t rounding)
{
    mpfr_sqrt_ui(out, 5, rounding);
    mpfr_add_ui(out, out, 1, rounding);
    return mpfr_div_ui(out, out, 2, rounding);
}
