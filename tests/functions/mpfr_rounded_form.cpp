#include "functions/mpfr_rounded_form.h"

#include <deque>

#include "functions/mpfr_rounding.h"
#include "support/gmp_values.h"

namespace {

// "[-]d.ddd" + "e" + the power of the first digit; "0" for zero.
std::string formOf(const RoundedDecimal& value)
{
    if (value.digits == "0")
        return "0";
    std::string mantissa = value.digits.substr(0, 1);
    if (value.digits.size() > 1)
        mantissa += "." + value.digits.substr(1);
    return (value.negative ? "-" : "") + mantissa + "e" + std::to_string(value.firstPower);
}

// The function's bound over every corner of the box of its arguments' binary intervals
// at `bits` bits: the least of its values rounded down, or the greatest rounded up.
void boundOverCorners(const MpfrFunctionOfMany& function, const std::vector<std::string>& arguments, mpfr_ptr out,
                      mpfr_rnd_t rounding, long long bits)
{
    const size_t count = arguments.size();
    std::deque<Real> ends;  // Real neither copies nor moves
    for (const std::string& argument : arguments) {
        ends.emplace_back(bits);
        mpfr_set_str(ends.back().get(), argument.c_str(), 10, MPFR_RNDD);
        ends.emplace_back(bits);
        mpfr_set_str(ends.back().get(), argument.c_str(), 10, MPFR_RNDU);
    }
    Real value(mpfr_get_prec(out));
    for (size_t corner = 0; corner < (size_t{1} << count); ++corner) {
        std::vector<mpfr_ptr> point;
        for (size_t i = 0; i < count; ++i)
            point.push_back(ends[2 * i + ((corner >> i) & 1)].get());
        function(value.get(), point, rounding);
        const bool beyond = rounding == MPFR_RNDD ? mpfr_less_p(value.get(), out) : mpfr_greater_p(value.get(), out);
        if (corner == 0 || beyond)
            mpfr_set(out, value.get(), rounding);
    }
}

}  // namespace

std::string mpfrRounded(const MpfrFunctionOfMany& function, const std::vector<std::string>& arguments, int digits)
{
    mpfr_set_emax(mpfr_get_emax_max());
    mpfr_set_emin(mpfr_get_emin_min());
    return formOf(decidedRounding(
        [&](mpfr_ptr out, mpfr_rnd_t rounding, long long bits) {
            boundOverCorners(function, arguments, out, rounding, bits);
        },
        bitsFor(digits + 30), digits));
}

std::string roundedForm(const BigNumber& number)
{
    BigNumber trimmed(number);
    trimmed.trim();
    if (trimmed.length == 1 && trimmed.digits[0] == 0.0)
        return "0";
    return formOf(decimalOf(trimmed));
}
