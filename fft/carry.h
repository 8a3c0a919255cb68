#pragma once

// The carry of one pass in base kBase, from the lowest sum up: each integer sum,
// plus what comes from below, leaves its digit (0 <= digit < kBase) and carries
// the rest on. Every sum must stay below 2^53 in magnitude, so the doubles are exact.
//
// The carry is kept raised by kRaise, so that every total is positive: then its
// floor division by kBase is one unsigned division by a constant (a multiply and
// a shift), with no correction for negative totals on the chain from each sum to
// the next, and the digit is what the division leaves.
template <long long kBase>
class CarryChain {
public:
    explicit CarryChain(long long incoming = 0) : raisedCarry(static_cast<unsigned long long>(incoming + kRaise)) {}

    double next(double sum)
    {
        const unsigned long long total =
            static_cast<unsigned long long>(static_cast<long long>(sum) + kRaise * (kBase - 1)) + raisedCarry;
        raisedCarry = total / kBase;  // the carry out, raised by kRaise again
        return static_cast<double>(total - raisedCarry * kBase);
    }

    long long carry() const { return static_cast<long long>(raisedCarry) - kRaise; }  // into the next sum

private:
    // kRaise * kBase, about 2^54, lifts any total of a sum below 2^53 and a carry
    // below 2^53 / kBase above 0, and keeps it below 2^55.
    static constexpr long long kRaise = (1LL << 54) / kBase;
    unsigned long long raisedCarry;
};

// Brings integer sums, least significant first, into digits of base kBase
// without changing their value; `sum(m)` is a reference to sum m, m < count.
// What is carried out of the last sum is dropped: it is 0 whenever the value
// fits in `count` digits.
template <long long kBase, typename SumAt>
void carryInBase(SumAt sum, int count)
{
    CarryChain<kBase> chain;
    for (int m = 0; m < count; ++m) {
        double& digit = sum(m);
        digit = chain.next(digit);
    }
}

// Decimal digits of an integer's magnitude: 1 for 0. Counted without negating, so
// the most negative value is counted too.
constexpr int decimalDigits(long long value)
{
    int digits = 1;
    for (long long rest = value; rest >= 10 || rest <= -10; rest /= 10) {
        ++digits;
    }
    return digits;
}
