#include "number/big_number.h"

void roundUpAt(BigNumber& number, int at)
{
    int k = at;
    while (k >= 0 && number.digits[k] == 9.0) {
        number.digits[k] = 0.0;
        --k;
    }
    if (k < 0) {
        number.digits[0] = 1.0;
        number.length = 1;
        number.exponent += 1;
        return;
    }
    number.digits[k] += 1.0;
    number.length = k + 1;
}

namespace {

// Drops everything after index `at`, then the zeros that would end the
// number; never reads before the first digit.
void cutAfter(BigNumber& number, int at)
{
    int k = at;
    while (k > 0 && number.digits[k] == 0.0) {
        --k;
    }
    number.length = k + 1;
}

}  // namespace

// Cleans the noise that inexact results leave in their fraction digits: a
// run of more than maxRun zeros in a row cuts the number just before the run;
// a run of more than maxRun nines in a row rounds it up at the digit before
// the run. Runs are counted one digit at a time, so a run of nines next to a
// run of zeros is judged on its own: 1.5 + 50 nines + 101 zeros + 3 keeps its
// nines (value near 1.6), 1.5 + 50 zeros + 101 nines + 3 becomes 1.5..01.
// A digit raised by a rounding starts no run. The integer digits are never
// scanned; a run that reaches the point rounds or cuts there, and may carry
// into the integer part (9.99..9 -> 10). Only length shrinks (and, on a carry
// through every digit, the exponent grows); the array is not reallocated,
// except that a number whose first digit is 0 (an untrimmed sum) is trimmed
// first so the digit positions below mean what they say.
void BigNumber::roundDigitRuns(int maxRun)
{
    if (length <= static_cast<long long>(exponent) + 1) {
        return;
    }
    if (digits[0] == 0.0) {
        trim();
        if (length <= static_cast<long long>(exponent) + 1) {
            return;
        }
    }
    // Index of the units digit, or of the first digit below 1.
    const int stop = exponent > 0 ? exponent : 0;
    double runDigit = 0.0;  // 0.0 or 9.0 while run > 0
    int run = 0;            // digits in the run right of index i
    for (int i = length - 1; i > stop; --i) {
        const double digit = digits[i];
        if (run > 0 && digit == runDigit) {
            ++run;
            continue;
        }
        bool raised = false;
        if (run > maxRun) {
            length = i + 1;
            if (runDigit == 9.0) {
                digits[i] += 1.0;  // never a 9 here: the run of nines ended at it
                raised = true;
            }
        }
        runDigit = digit;
        run = !raised && (digit == 0.0 || digit == 9.0) ? 1 : 0;
    }
    if (run > maxRun) {
        if (runDigit == 9.0) {
            roundUpAt(*this, stop);
        } else {
            cutAfter(*this, stop);
        }
    }
}
