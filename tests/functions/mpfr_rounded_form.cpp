#include "functions/mpfr_rounded_form.h"

#include <gtest/gtest.h>

#include <deque>

#include "support/gmp_values.h"
#include "support/number_fields.h"

namespace {

// "d.ddd" + "e" + power from MPFR's digit string and exponent (0.ddd x 10^e).
std::string formOf(const char* digits, mpfr_exp_t exponent)
{
    std::string text(digits);
    std::string sign;
    if (!text.empty() && text[0] == '-') {
        sign = "-";
        text.erase(0, 1);
    }
    while (text.size() > 1 && text.back() == '0')
        text.pop_back();
    if (text == "0")
        return "0";
    std::string mantissa = text.substr(0, 1);
    if (text.size() > 1)
        mantissa += "." + text.substr(1);
    return sign + mantissa + "e" + std::to_string(static_cast<long long>(exponent) - 1);
}

std::string roundedText(mpfr_ptr value, int digits)
{
    if (mpfr_zero_p(value))
        return "0";
    mpfr_exp_t exponent = 0;
    char* text = mpfr_get_str(nullptr, &exponent, 10, static_cast<size_t>(digits), value, MPFR_RNDN);
    std::string form = formOf(text, exponent);
    mpfr_free_str(text);
    return form;
}

}  // namespace

std::string mpfrRounded(const MpfrFunction& function, const std::vector<std::string>& arguments, int digits)
{
    mpfr_set_emax(mpfr_get_emax_max());
    mpfr_set_emin(mpfr_get_emin_min());
    for (mpfr_prec_t bits = bitsFor(digits + 30);; bits *= 2) {
        const size_t count = arguments.size();
        std::deque<Real> ends;  // Real neither copies nor moves
        for (const std::string& argument : arguments) {
            ends.emplace_back(bits);
            mpfr_set_str(ends.back().get(), argument.c_str(), 10, MPFR_RNDD);
            ends.emplace_back(bits);
            mpfr_set_str(ends.back().get(), argument.c_str(), 10, MPFR_RNDU);
        }
        Real low(bits);
        Real high(bits);
        Real value(bits);
        bool first = true;
        for (size_t corner = 0; corner < (size_t{1} << count); ++corner) {
            std::vector<mpfr_ptr> point;
            for (size_t i = 0; i < count; ++i)
                point.push_back(ends[2 * i + ((corner >> i) & 1)].get());
            function(value.get(), point, MPFR_RNDD);
            if (first || mpfr_less_p(value.get(), low.get()))
                mpfr_set(low.get(), value.get(), MPFR_RNDD);
            function(value.get(), point, MPFR_RNDU);
            if (first || mpfr_greater_p(value.get(), high.get()))
                mpfr_set(high.get(), value.get(), MPFR_RNDU);
            first = false;
        }
        const std::string lowText = roundedText(low.get(), digits);
        if (lowText == roundedText(high.get(), digits))
            return lowText;
        if (bits > bitsFor(20 * digits + 100000)) {
            ADD_FAILURE() << "the reference could not decide the rounding";
            return lowText;
        }
    }
}

std::string roundedForm(const BigNumber& number)
{
    BigNumber trimmed(number);
    trimmed.trim();
    if (trimmed.length == 1 && trimmed.digits[0] == 0.0)
        return "0";
    const std::string digits = storedDigits(trimmed);
    std::string mantissa = digits.substr(0, 1);
    if (digits.size() > 1)
        mantissa += "." + digits.substr(1);
    return (trimmed.negative ? "-" : "") + mantissa + "e" + std::to_string(trimmed.exponent);
}
