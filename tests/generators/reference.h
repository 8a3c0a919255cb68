#pragma once

// Independent references for the generator tests, from GMP and MPFR.

#include <gmp.h>
#include <mpfr.h>

#include <functional>
#include <string>
#include <vector>

#include "generators/fixed_point.h"
#include "number/big_number.h"
#include "support/gmp_values.h"
#include "support/number_fields.h"

// Sets x, of the precision it was made with, to a constant.
using MpfrConstant = std::function<void(mpfr_ptr x)>;

inline void mpfrPi(mpfr_ptr x)
{
    mpfr_const_pi(x, MPFR_RNDN);
}

inline void mpfrE(mpfr_ptr x)
{
    mpfr_set_ui(x, 1, MPFR_RNDN);
    mpfr_exp(x, x, MPFR_RNDN);
}

// "d." and the first `places` true decimals of a constant below 10, cut.
// MPFR's value is exact to far more digits than are cut here, so its
// decimals agree with the constant's unless the 40 digits after the cut are
// all 9s or all 0s, which the reference refuses (empty text) rather than risk.
inline std::string referenceDecimals(const MpfrConstant& constant, int places)
{
    constexpr int kCheckDigits = 40;  // decimals beyond the cut
    int digits = 1 + places + kCheckDigits;
    mpfr_t x;
    mpfr_init2(x, static_cast<mpfr_prec_t>(digits * 3.33) + 64);
    constant(x);
    mpfr_exp_t exponent;
    char* text = mpfr_get_str(nullptr, &exponent, 10, digits, x, MPFR_RNDZ);
    std::string all(text);
    mpfr_free_str(text);
    mpfr_clear(x);
    std::string check = all.substr(1 + places);
    if (exponent != 1 || check.find_first_not_of('9') == std::string::npos ||
        check.find_first_not_of('0') == std::string::npos) {
        return "";
    }
    return all.substr(0, 1) + "." + all.substr(1, places);
}

// out = the constant x 10000^(limbCount - 1), truncated to an integer: the
// constant in units of the last limb of a FixedPoint of limbCount limbs.
inline void scaledReference(const MpfrConstant& constant, int limbCount, mpz_t out)
{
    mpfr_t x;
    mpfr_init2(x, static_cast<mpfr_prec_t>(limbCount * 4 * 3.33) + 128);
    constant(x);
    mpz_ui_pow_ui(out, 10000, limbCount - 1);
    mpfr_mul_z(x, x, out, MPFR_RNDN);
    mpfr_get_z(out, x, MPFR_RNDZ);
    mpfr_clear(x);
}

// out = value x 10000^(g_limbCount - 1), exactly; limb 0 may be negative.
inline void toInteger(const FixedPoint& value, mpz_t out)
{
    mpz_set_si(out, value.limbs[0]);
    for (int i = 1; i < g_limbCount; ++i) {
        mpz_mul_ui(out, out, 10000);
        mpz_add_ui(out, out, static_cast<unsigned long>(value.limbs[i]));
    }
}

// |value - the constant| <= bound, in units of value's last limb. The
// reference is the constant truncated, so a true error below bound shows
// here as at most bound.
inline bool withinUnitsOf(const FixedPoint& value, const MpfrConstant& constant, long long bound)
{
    Integer actual, expected;
    toInteger(value, actual.value);
    scaledReference(constant, g_limbCount, expected.value);
    mpz_sub(actual.value, actual.value, expected.value);
    mpz_abs(actual.value, actual.value);
    return mpz_cmp_si(actual.value, bound) <= 0;
}

inline std::vector<int> limbsOf(const FixedPoint& value)
{
    return std::vector<int>(value.limbs, value.limbs + g_limbCount);
}
