// "Sum", "Avg" and "stddev" over the Data window's values, against MPFR: the result
// row, "Last Argument", the refusals and the cursor.
#include <gmp.h>
#include <mpfr.h>

#include <cstdlib>
#include <random>

#include "datawindow/data_window_fixture.h"
#include "number/result_size.h"
#include "support/random_source.h"

namespace {

using Rows = std::vector<std::string>;

constexpr mpfr_prec_t kReferenceBits = 8000;  // about 2400 digits

// A number read by MPFR, which takes the program's text forms as they are.
class Reference {
public:
    Reference() { mpfr_init2(value, kReferenceBits); }
    explicit Reference(const std::string& text) : Reference()
    {
        EXPECT_EQ(mpfr_set_str(value, text.c_str(), 10, MPFR_RNDN), 0) << text;
    }
    ~Reference() { mpfr_clear(value); }
    Reference(const Reference&) = delete;
    Reference& operator=(const Reference&) = delete;

    mpfr_t value;
};

// Significant digits and decimal exponent: the value is 0.digits x 10^exponent, with
// no zero at either end of the digits; zero has none.
struct SignificantDigits {
    bool negative = false;
    std::string digits;
    long exponent = 0;

    bool operator==(const SignificantDigits& other) const
    {
        return negative == other.negative && digits == other.digits && (digits.empty() || exponent == other.exponent);
    }
};

std::ostream& operator<<(std::ostream& out, const SignificantDigits& d)
{
    return out << (d.negative ? "-" : "") << "0." << d.digits << "e" << d.exponent;
}

void dropEndZeros(SignificantDigits& d)
{
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    size_t lead = d.digits.find_first_not_of('0');
    if (lead == std::string::npos)
        lead = d.digits.size();
    d.digits.erase(0, lead);
    d.exponent -= static_cast<long>(lead);
}

// What a rendering shows, read by hand: "-12.5", ".25", "2.13e-4".
SignificantDigits shownDigits(const std::string& row)
{
    SignificantDigits d;
    size_t e = row.find('e');
    std::string mantissa = row.substr(0, e);
    if (!mantissa.empty() && mantissa[0] == '-') {
        d.negative = true;
        mantissa.erase(0, 1);
    }
    size_t point = mantissa.find('.');
    if (point == std::string::npos)
        point = mantissa.size();
    d.digits = mantissa.substr(0, point) + (point < mantissa.size() ? mantissa.substr(point + 1) : "");
    d.exponent = static_cast<long>(point) + (e == std::string::npos ? 0 : std::atol(row.c_str() + e + 1));
    dropEndZeros(d);
    return d;
}

// The reference's first `count` significant digits, cut as a rendering cuts them.
SignificantDigits referenceDigits(const Reference& reference, int count)
{
    mpfr_exp_t exponent = 0;
    char* text = mpfr_get_str(nullptr, &exponent, 10, count, reference.value, MPFR_RNDZ);
    SignificantDigits d;
    d.negative = text[0] == '-';
    d.digits = text + (d.negative ? 1 : 0);
    d.exponent = exponent;
    mpfr_free_str(text);
    dropEndZeros(d);
    return d;
}

// |value - reference| <= |reference| x 10^-digits, or both zero.
bool agreesTo(const std::string& row, const Reference& reference, int digits)
{
    Reference shown(row);
    Reference difference;
    mpfr_sub(difference.value, shown.value, reference.value, MPFR_RNDN);
    if (mpfr_zero_p(reference.value))
        return mpfr_zero_p(shown.value) != 0;
    Reference bound;
    mpfr_set_ui(bound.value, 10, MPFR_RNDN);
    mpfr_pow_si(bound.value, bound.value, -digits, MPFR_RNDN);
    mpfr_mul(bound.value, bound.value, reference.value, MPFR_RNDN);
    return mpfr_cmpabs(difference.value, bound.value) <= 0;
}

// The exact statistics of a list, by MPFR: sum, mean, and the sample deviation
// sqrt(sum((x - mean)^2) / (n - 1)) in its textbook form.
struct Statistics {
    Reference sum, mean, deviation;

    explicit Statistics(const Rows& values)
    {
        mpfr_set_zero(sum.value, 1);
        for (const std::string& text : values) {
            Reference x(text);
            mpfr_add(sum.value, sum.value, x.value, MPFR_RNDN);
        }
        long n = static_cast<long>(values.size());
        mpfr_div_si(mean.value, sum.value, n, MPFR_RNDN);
        mpfr_set_zero(deviation.value, 1);
        for (const std::string& text : values) {
            Reference x(text);
            mpfr_sub(x.value, x.value, mean.value, MPFR_RNDN);
            mpfr_sqr(x.value, x.value, MPFR_RNDN);
            mpfr_add(deviation.value, deviation.value, x.value, MPFR_RNDN);
        }
        mpfr_div_si(deviation.value, deviation.value, n - 1, MPFR_RNDN);
        mpfr_sqrt(deviation.value, deviation.value, MPFR_RNDN);
    }
};

// A decimal text times 10^places, which must make it whole, as a GMP integer: sums
// compared exactly, which binary floating point cannot do.
class ScaledInteger {
public:
    ScaledInteger(const std::string& text, int places)
    {
        size_t e = text.find('e');
        std::string mantissa = text.substr(0, e);
        bool negative = !mantissa.empty() && mantissa[0] == '-';
        if (negative)
            mantissa.erase(0, 1);
        size_t point = mantissa.find('.');
        std::string fraction = point == std::string::npos ? "" : mantissa.substr(point + 1);
        std::string digits = mantissa.substr(0, point) + fraction;
        long shift = places + (e == std::string::npos ? 0 : std::atol(text.c_str() + e + 1)) -
                     static_cast<long>(fraction.size());
        EXPECT_GE(shift, 0) << text << " has more than " << places << " places";
        mpz_init_set_str(value, digits.empty() ? "0" : digits.c_str(), 10);
        mpz_t power;
        mpz_init(power);
        mpz_ui_pow_ui(power, 10, static_cast<unsigned long>(shift < 0 ? 0 : shift));
        mpz_mul(value, value, power);
        mpz_clear(power);
        if (negative)
            mpz_neg(value, value);
    }
    ~ScaledInteger() { mpz_clear(value); }
    ScaledInteger(const ScaledInteger&) = delete;
    ScaledInteger& operator=(const ScaledInteger&) = delete;

    mpz_t value;
};

class StatisticsTest : public DataWindowTest {
protected:
    // Runs a statistics command with "7" alone on the stack; its result row.
    std::string resultOf(ListCommand command)
    {
        clearStack();
        enter("7");
        lastArgument() = "before";
        (list.*command)();
        EXPECT_TRUE(window().errors.empty()) << window().errors.front();
        EXPECT_EQ(rows().size(), 2u);
        EXPECT_EQ(rows().front(), "7") << "the stack stays below the result";
        EXPECT_EQ(renderedStack(), rows());
        EXPECT_EQ(lastArgument(), rows().back()) << "Last Argument shows the result";
        EXPECT_EQ(window().waitCursorsShown, 1);
        EXPECT_EQ(window().cursor, StandInWindow::Cursor::Arrow);
        return rows().back();
    }
};

struct KnownCase {
    Rows values;
    const char* sum;      // exact
    const char* average;  // exact, or nullptr
};

// The results as shown, 25 significant digits: every digit MPFR's, cut the same way.
TEST_F(StatisticsTest, ResultsShowTheDigitsOfTheExactValues)
{
    const KnownCase cases[] = {
        {{"2", "4", "4", "4", "5", "5", "7", "9"}, "40", "5"},  // the deviation is sqrt(32/7), not 2
        {{"1", "3"}, "4", "2"},
        {{"1", "1", "2"}, "4", nullptr},
        {{"-2.5", "2.5"}, "0", "0"},
        {{".5", ".25"}, "0.75", ".375"},  // the sum keeps the zero digit it started from
        {{"100000000000000000000", "-1", "3.25"}, "100000000000000000002.25", nullptr},
        {{"7", "7", "7"}, "21", "7"},  // no deviation: the root of zero
    };
    open();
    for (const KnownCase& c : cases) {
        while (list.calculator.dataCount > 0)
            click(IDC_DATA_DELETE);
        fillDataList(c.values);
        Statistics exact(c.values);
        std::string name = "values from " + c.values.front();

        std::string sum = resultOf(&ArgumentList::pushSum);
        EXPECT_EQ(sum, c.sum) << name;
        std::string average = resultOf(&ArgumentList::pushAverage);
        if (c.average) {
            EXPECT_EQ(average, c.average) << name;
        }
        EXPECT_EQ(shownDigits(average), referenceDigits(exact.mean, 25)) << name;
        std::string deviation = resultOf(&ArgumentList::pushStandardDeviation);
        EXPECT_EQ(shownDigits(deviation), referenceDigits(exact.deviation, 25)) << name << ": " << deviation;
        EXPECT_EQ(dataRows(), c.values) << "the data list stays";
    }
}

// Every digit, at the default precision: the average to 1024 places past the sum's
// last digit, the deviation to about 1024 digits.
TEST_F(StatisticsTest, FullResultsAgreeWithMpfr)
{
    g_displayDigits = 0;
    const Rows values = {"2", "4", "4", "4", "5", "5", "7", "9"};
    open();
    fillDataList(values);
    Statistics exact(values);
    std::string deviation = resultOf(&ArgumentList::pushStandardDeviation);
    EXPECT_GT(deviation.size(), 1000u);
    EXPECT_TRUE(agreesTo(deviation, exact.deviation, 1000)) << deviation.substr(0, 60);

    click(IDC_DATA_DELETE);  // 2, 4, 4, 4, 5, 5, 7: the mean is 31/7
    Statistics seven({"2", "4", "4", "4", "5", "5", "7"});
    std::string average = resultOf(&ArgumentList::pushAverage);
    EXPECT_TRUE(agreesTo(average, seven.mean, 1020)) << average.substr(0, 60);
    EXPECT_GT(average.size(), 1020u);
}

// Random values of up to 100 digits, either sign, the point anywhere: the sum exact,
// the average and the deviation to 1000 digits. Another seed: SORVEX_TEST_SEED.
TEST_F(StatisticsTest, RandomValuesAgreeWithMpfr)
{
    std::mt19937_64& random = testRandom();
    g_displayDigits = 0;
    open();
    for (int round = 0; round < 3; ++round) {
        Rows values;
        int count = 2 + static_cast<int>(random() % 40);
        for (int i = 0; i < count; ++i) {
            int length = 1 + static_cast<int>(random() % 100);
            std::string digits;
            for (int j = 0; j < length; ++j)
                digits += static_cast<char>('0' + random() % 10);
            int point = static_cast<int>(random() % (length + 1));
            std::string text = (random() % 2 ? "-" : "") + digits.substr(0, point) + "." + digits.substr(point);
            values.push_back(text);
        }
        while (list.calculator.dataCount > 0)
            click(IDC_DATA_DELETE);
        fillDataList(values);
        Statistics exact(values);
        std::string name = "round " + std::to_string(round);
        constexpr int kPlaces = 200;  // behind the point of any value here
        ScaledInteger sum(resultOf(&ArgumentList::pushSum), kPlaces);
        ScaledInteger exactSum("0", kPlaces);
        for (const std::string& text : values) {
            ScaledInteger x(text, kPlaces);
            mpz_add(exactSum.value, exactSum.value, x.value);
        }
        EXPECT_EQ(mpz_cmp(sum.value, exactSum.value), 0) << name << ": the sum is exact";
        EXPECT_TRUE(agreesTo(resultOf(&ArgumentList::pushAverage), exact.mean, 1000)) << name;
        EXPECT_TRUE(agreesTo(resultOf(&ArgumentList::pushStandardDeviation), exact.deviation, 1000)) << name;
    }
}

struct RefusalCase {
    Rows values;
    ListCommand command;
    const char* message;
};

TEST_F(StatisticsTest, RefusalsShowWhyAndChangeNothing)
{
    const char kNotEnough[] = "Not enough data";
    const char kTooLarge[] = "Result too large";
    const RefusalCase cases[] = {
        {{}, &ArgumentList::pushSum, kNotEnough},
        {{}, &ArgumentList::pushAverage, kNotEnough},
        {{}, &ArgumentList::pushStandardDeviation, kNotEnough},
        {{"5"}, &ArgumentList::pushSum, kNotEnough},  // too few even for a sum
        {{"5"}, &ArgumentList::pushAverage, kNotEnough},
        {{"5"}, &ArgumentList::pushStandardDeviation, kNotEnough},
        {{"1e1999999999", ".1"}, &ArgumentList::pushSum, kTooLarge},
        {{"1e1999999999", ".1"}, &ArgumentList::pushAverage, kTooLarge},
        {{"1e1999999999", ".1"}, &ArgumentList::pushStandardDeviation, kTooLarge},
        {{"1e49999000", "1"}, &ArgumentList::pushAverage, kTooLarge},
    };
    open();
    for (const RefusalCase& c : cases) {
        while (list.calculator.dataCount > 0)
            click(IDC_DATA_DELETE);
        fillDataList(c.values);
        clearStack();
        enter("7");
        lastArgument() = "before";

        (list.*c.command)();

        EXPECT_EQ(window().errors, Rows{c.message}) << c.values.size() << " values";
        EXPECT_EQ(rows(), Rows{"7"});
        EXPECT_EQ(lastArgument(), "before");
        EXPECT_EQ(list.calculator.dataCount, static_cast<int>(c.values.size()));
        EXPECT_EQ(window().waitCursorsShown, 1);
        EXPECT_EQ(window().cursor, StandInWindow::Cursor::Arrow);
    }
}

}  // namespace
