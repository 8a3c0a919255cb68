#pragma once

// Owned GMP and MPFR values, the independent references of exact and rounded results.

#include <gmp.h>
#include <mpfr.h>

#include <string>

struct Integer {
    mpz_t value;
    Integer() { mpz_init(value); }
    ~Integer() { mpz_clear(value); }
    Integer(const Integer&) = delete;
    Integer& operator=(const Integer&) = delete;
};

struct Rational {
    mpq_t value;
    Rational() { mpq_init(value); }
    ~Rational() { mpq_clear(value); }
    Rational(const Rational&) = delete;
    Rational& operator=(const Rational&) = delete;
};

// A real of a given precision in bits.
class Real {
public:
    explicit Real(mpfr_prec_t bits) { mpfr_init2(value, bits); }
    ~Real() { mpfr_clear(value); }
    Real(const Real&) = delete;
    Real& operator=(const Real&) = delete;
    mpfr_ptr get() { return value; }

private:
    mpfr_t value;
};

// An integer in decimal, "-" in front of a negative one.
inline std::string integerText(const mpz_t integer)
{
    std::string text(mpz_sizeinbase(integer, 10) + 2, '\0');
    mpz_get_str(&text[0], 10, integer);
    text.resize(text.find('\0'));
    return text;
}

// Bits that hold `digits` decimal digits with room to spare.
inline mpfr_prec_t bitsFor(long long digits)
{
    return static_cast<mpfr_prec_t>(static_cast<double>(digits) * 3.33) + 128;
}
