#include "fft/cancellation.h"
#include "fft/carry.h"
#include "fft/fft_engine.h"
#include "fft/residue_check.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

// Exactness of the transform: a proof, and the margin checked on every result.
//
// The digits are taken k to a coefficient (base B = 10^k) in balanced form, each
// coefficient between -B/2 and B/2 - 1 with a carry into the next, the operand's
// top coefficient keeping the last carry (at most B). A product of up to
// 2 * points coefficients comes from three transforms of `points` = 2^n complex
// points (two for a square), each point carrying two coefficients, weighted.
//
// Percival's theorem (Math. Comp. 72, 2003) bounds the error of a cyclic
// convolution z of complex vectors u and v computed through radix-2 transforms
// in floating point of unit roundoff eps, with roots of unity off by at most
// beta:
//     max |z' - z| < |u| |v| ((1 + eps)^(3n) (1 + sqrt(5) eps)^(3n+1) (1 + beta)^(3n) - 1)
// with |u| the Euclidean norm. The weights on the way in and out add two
// complex products of each value with a root (at most sqrt(5) eps + beta
// each, and the output's is taken relative to |z| <= |u| |v|), so:
//     bound = |u| |v| ((1 + eps)^(3n) (1 + sqrt(5) eps)^(3n+4) (1 + beta)^(3n+3) - 1)
// Here eps = 2^-53, beta = 2^-53 (fillRoots computes every root in extended
// precision and rounds it once; tests/fft measures the table against MPFR),
// and |u|^2 <= (2 * points + 3) (B/2)^2: 2 * points coefficients of at most
// B/2 in magnitude, one of them up to B. When the bound is below 1/2, every
// computed sum rounds to its integer: the product is exact, proven.
//
//   k = 4: bound 0.352 at 2^18 points (products of up to 2 097 152 digits),
//          0.739 at 2^19: not proven there;
//   k = 3: bound 0.143 at 2^23 points (kMaxTransformPoints, 50 331 648 digits),
//          0.296 at 2^24, 0.615 at 2^25.
// digitsPerCoefficient takes the most digits whose bound, at the points they
// need, stays below kProvenError.
//
// The bound is far above what the transforms meet. Measured as the largest
// distance of any sum from its integer on the operands with the largest sums
// (every balanced coefficient B/2 - 1, the digits 4999... or 499...), and
// on all nines (bench/fft_error_bench prints the table, fft/README.md keeps it):
// see fft/README.md. So a result further than kRoundingMargin from integers
// means something the proof does not cover went wrong (the machine, or a fault
// in the code): it is remade by the exact path, and so is any result whose
// digits fail the residue check.

namespace {

// The most a proven bound may reach: below one half, every sum rounds to its
// own integer.
constexpr double kProvenError = 0.5;

static_assert(provenErrorBound(4, 262144) < kProvenError, "four digits are proven up to 2^18 points");
static_assert(provenErrorBound(3, kMaxTransformPoints) < kProvenError, "three digits reach the largest transform");

// The passes over every point (loading, rounding, digits) look for a cancel once per
// this many points, as the transform does once a cache-sized block.
constexpr int kCheckPoints = 65536;  // points

// Adding and subtracting 1.5 x 2^52 rounds a double of magnitude below 2^51
// to the nearest integer, without a call to floor.
constexpr double kRoundingShift = 6755399441055744.0;

double nearestInteger(double value)
{
    return (value + kRoundingShift) - kRoundingShift;
}

// An integer held in a double, 0 <= value < 2^63, as an unsigned integer: through
// the signed conversion, one instruction, where the unsigned one tests and branches.
unsigned long long wholeNumber(double value)
{
    return static_cast<unsigned long long>(static_cast<long long>(value));
}

// B = 10^K, the base of the coefficients of K digits.
template <int K>
constexpr long long kBaseOf = K == 4 ? 10000 : 1000;

// The coefficient of 10^(K*m) of the digits x (most significant first): the
// K digits that end m*K places before x's last one, or 0 past its first.
template <int K>
double coefficient(const double* x, int n, long long m)
{
    const long long end = n - m * K;
    if (end >= K) {
        // A tree of exact sums (each an integer below B), so the products do not wait on each other.
        const double* d = x + (end - K);
        if constexpr (K == 4) {
            return (d[0] * 1000.0 + d[1] * 100.0) + (d[2] * 10.0 + d[3]);
        } else {
            return d[0] * 100.0 + (d[1] * 10.0 + d[2]);
        }
    }
    double value = 0.0;
    for (long long i = 0; i < end; ++i) {
        value = value * 10.0 + x[i];
    }
    return value;
}

// The coefficients of an operand in balanced form, one after another from the
// lowest: each is its K digits plus the carry from below, less B when that
// reaches B/2, which then carries 1 up. The top coefficient keeps its carry, so
// the value stays the same and the operand needs no coefficient more.
template <int K>
class BalancedCoefficients {
public:
    static constexpr double kBase = K == 4 ? 10000.0 : 1000.0;

    BalancedCoefficients(const double* digits, int n, long long first)
        : x(digits), length(n), top((n + K - 1) / K - 1), m(first), carry(carryInto(first))
    {
    }

    // The next balanced coefficient; `digitsValue` receives the coefficient as it
    // stands in the operand, before balancing (which keeps the value).
    double next(double& digitsValue)
    {
        digitsValue = coefficient<K>(x, length, m);
        const double value = digitsValue + carry;
        const bool lowered = m < top && value >= kBase / 2;
        ++m;
        carry = lowered ? 1.0 : 0.0;
        return lowered ? value - kBase : value;
    }

private:
    // The carry into coefficient `first`: 1 when the coefficients below it end in
    // one of at least B/2, after any run of B/2 - 1 (which passes its carry on).
    double carryInto(long long first) const
    {
        if (first > top) {
            return 0.0;
        }
        for (long long below = first - 1; below >= 0; --below) {
            const double value = coefficient<K>(x, length, below);
            if (value != kBase / 2 - 1) {
                return value >= kBase / 2 ? 1.0 : 0.0;
            }
        }
        return 0.0;
    }

    const double* x;
    int length;
    long long top;  // the operand's last coefficient
    long long m;    // the next one
    double carry;
};

static_assert(BalancedCoefficients<4>::kBase == 10000.0 && BalancedCoefficients<3>::kBase == 1000.0,
              "the coefficients of four and three digits");

// The loading of one operand as it goes: its coefficients in balanced form, the
// low half's from 0 and the high half's from `points`, and their residues.
template <int K>
struct OperandLoad {
    BalancedCoefficients<K> low;
    BalancedCoefficients<K> high;
    unsigned long long lowResidue;
    unsigned long long highResidue;
    unsigned long long power;  // B^j of the next point j
};

// buffer[j] = (c[j] + i c[j + points]) * weights[j] for j in [from, to), from and
// to even, the residues taken two coefficients of each half at a time: c[j] and
// c[j + 1], an integer below 10^8, times the power B^j both halves share (each term
// below 2^61). kHigh false: the high half's coefficients there are all 0 (past the
// operand's last), and so add nothing.
template <int K, bool kHigh>
void loadPairs(OperandLoad<K>& load, Complex* buffer, const Complex* weights, int from, int to)
{
    constexpr unsigned long long kBase = kBaseOf<K>;
    for (int j = from; j < to; j += 2) {
        if (j % kCheckPoints == 0) {
            throwIfCancelled();
        }
        double low0 = 0.0;
        double low1 = 0.0;
        double high0 = 0.0;
        double high1 = 0.0;
        const double first = load.low.next(low0);
        const double second = load.low.next(low1);
        if constexpr (kHigh) {
            buffer[j] = complexProduct(Complex{first, load.high.next(high0)}, weights[j]);
            buffer[j + 1] = complexProduct(Complex{second, load.high.next(high1)}, weights[j + 1]);
            load.highResidue = folded(load.highResidue + wholeNumber(high1 * kBase + high0) * load.power);
        } else {
            buffer[j] = Complex{first * weights[j].re, first * weights[j].im};
            buffer[j + 1] = Complex{second * weights[j + 1].re, second * weights[j + 1].im};
        }
        load.lowResidue = folded(load.lowResidue + wholeNumber(low1 * kBase + low0) * load.power);
        load.power = folded(load.power * (kBase * kBase));
    }
}

// buffer[j] = (c[j] + i c[j + points]) * weights[j], c the balanced coefficients of x;
// returns the residue of x, up to a multiple of the prime (residue_check.h), taken
// from the coefficients as they pass; the high half's sum is raised by B^points.
// Where the high half lies past the operand (most of the time, for operands of
// like lengths), only the low half is read.
template <int K>
unsigned long long loadBalanced(Complex* buffer, const Complex* weights, const double* x, int nx, int points)
{
    constexpr unsigned long long kBase = kBaseOf<K>;
    OperandLoad<K> load{BalancedCoefficients<K>(x, nx, 0), BalancedCoefficients<K>(x, nx, points), 0, 0, 1};
    if (points == 1) {  // a transform of one point: the operand is at most two coefficients
        double low = 0.0;
        double high = 0.0;
        buffer[0] = complexProduct(Complex{load.low.next(low), load.high.next(high)}, weights[0]);
        return wholeNumber(high) * kBase + wholeNumber(low);
    }
    const long long coefficients = (nx + K - 1) / K;
    // The first even point whose high coefficients are both past the operand's last.
    const int highEnd = static_cast<int>(std::clamp(coefficients - points + 1, 0LL, static_cast<long long>(points))) / 2 * 2;
    loadPairs<K, true>(load, buffer, weights, 0, highEnd);
    loadPairs<K, false>(load, buffer, weights, highEnd, points);
    return load.lowResidue + load.highResidue % kResiduePrime * residuePower(kBase, points) % kResiduePrime;
}

// The digits of the numbers below 100, so that a sum is written two digits at a
// time, with no chain of divisions by ten.
struct DigitPair {
    double tens;
    double ones;
};

constexpr std::array<DigitPair, 100> kDigitPairs = [] {
    std::array<DigitPair, 100> pairs{};
    for (int value = 0; value < 100; ++value) {
        pairs[static_cast<std::size_t>(value)] = DigitPair{static_cast<double>(value / 10), static_cast<double>(value % 10)};
    }
    return pairs;
}();

// The K digits of a carried sum (0 <= sum < B), written backwards from just before `end`.
template <int K>
void sumDigits(int sum, double* end)
{
    const int high = sum / 100;
    const DigitPair& low = kDigitPairs[static_cast<std::size_t>(sum - 100 * high)];
    end[-2] = low.tens;
    end[-1] = low.ones;
    if constexpr (K == 4) {
        const DigitPair& top = kDigitPairs[static_cast<std::size_t>(high)];
        end[-4] = top.tens;
        end[-3] = top.ones;
    } else {
        end[-3] = high;
    }
}

// Removes the weights and the factor `points` from the inverse transform, rounds
// every sum to its integer and carries the sums in base B, in place: the low half
// (sum m in the real part of point m) and the high half (sum points + m in its
// imaginary part) as two chains in one pass, the low one's carry then added into
// the high one. Each digit depends on the sums at and below it alone, so the digits
// are those of one chain from the lowest sum. Returns the largest distance of a sum
// from its integer, over every point, the ones past the product included (they
// should be 0).
template <long long kBase>
double roundAndCarry(Complex* sums, const Complex* weights, int points)
{
    const double scale = 1.0 / points;
    double largest = 0.0;
    CarryChain<kBase> low;
    CarryChain<kBase> high;
    for (int j = 0; j < points; ++j) {
        if (j % kCheckPoints == 0) {
            throwIfCancelled();
        }
        const Complex unweighted{weights[j].re * scale, -weights[j].im * scale};
        const Complex value = complexProduct(sums[j], unweighted);
        const Complex rounded{nearestInteger(value.re), nearestInteger(value.im)};
        const double error = std::max(std::fabs(value.re - rounded.re), std::fabs(value.im - rounded.im));
        largest = std::max(largest, error);
        sums[j] = Complex{low.next(rounded.re), high.next(rounded.im)};
    }
    CarryChain<kBase> into(low.carry());
    for (int j = 0; into.carry() != 0 && j < points; ++j) {
        sums[j].im = into.next(sums[j].im);
    }
    return largest;
}

// The digits of a run of carried sums, sums[i].*part for i from count - 1 down to
// 0, K of each, sum i's ending at end - i * K; each appended to the residue, two
// sums a step, so the residue's chain takes half as many steps.
template <int K>
void writeRun(const Complex* sums, double Complex::*part, int count, double* end, ResidueFromHigh& residue)
{
    constexpr unsigned long long kBase = kBaseOf<K>;
    int i = count - 1;
    if (count % 2 == 1) {
        const int sum = static_cast<int>(sums[i].*part);
        residue.append(static_cast<unsigned long long>(sum), kBase);
        sumDigits<K>(sum, end - i * K);
        --i;
    }
    for (int steps = 0; i > 0; i -= 2, ++steps) {
        if (steps % kCheckPoints == 0) {
            throwIfCancelled();
        }
        const int higher = static_cast<int>(sums[i].*part);
        const int lower = static_cast<int>(sums[i - 1].*part);
        residue.append(static_cast<unsigned long long>(higher) * kBase + static_cast<unsigned long long>(lower),
                       kBase * kBase);
        sumDigits<K>(higher, end - i * K);
        sumDigits<K>(lower, end - (i - 1) * K);
    }
}

// The digits of the carried sums 0 .. top (sum m in the real part of point m, sum
// points + m in its imaginary part), K of each but the top one, which gives as many
// as it has, into `digits` of `length`; from the highest down, with the residue of
// the number they spell, which it returns.
template <int K>
unsigned long long writeDigits(const Complex* sums, int points, int top, double* digits, int length)
{
    ResidueFromHigh residue;
    int value = static_cast<int>(top < points ? sums[top].re : sums[top - points].im);
    residue.append(static_cast<unsigned long long>(value), kBaseOf<K>);
    for (int place = length - top * K; place > 0; value /= 10) {
        digits[--place] = value % 10;
    }
    if (top > points) {
        writeRun<K>(sums, &Complex::im, top - points, digits + length - points * K, residue);
    }
    writeRun<K>(sums, &Complex::re, std::min(top, points), digits + length, residue);
    return residue.value;
}

}  // namespace

int digitsPerCoefficient(long long count)
{
    return provenErrorBound(4, pointsFor(count, 4)) < kProvenError ? 4 : 3;
}

double* FftEngine::convolve(const double* x, int nx, const double* y, int ny, int& length)
{
    return product(x, nx, y, ny, false, length);
}

double* FftEngine::convolveSelf(const double* x, int n, int& length)
{
    return product(x, n, x, n, true, length);
}

double* FftEngine::product(const double* x, int nx, const double* y, int ny, bool square, int& length)
{
    throwIfCancelled();
    const long long count = static_cast<long long>(nx) + ny;
    const int k = digitsPerCoefficient(count);
    const int points = transformPoints(count);
    if (points > kMaxTransformPoints) {
        return convolveInPieces(x, nx, y, ny, length);
    }
    if (spectralProduct(x, nx, y, ny, square, k, points)) {
        std::unique_ptr<double[]> digits(coefficientDigits(points, k, count, length));
        if (residuesAgree(lastResidues.x, lastResidues.y, lastResidues.product)) {
            return digits.release();
        }
    }
    ++exactFallbacks;
    return convolveInPieces(x, nx, y, ny, length);
}

// buffer[j] = (c[j] + i c[j + points]) * e^(2 pi i j / (4 points)), c the
// balanced coefficients of x. The weights turn the cyclic convolution of the
// transform into the product modulo t^points - i, whose real and imaginary
// parts are the low and high halves of a product of 2 * points coefficients.
// Returns the residue of x (residue_check.h), taken on the way.
unsigned long long FftEngine::loadWeighted(Complex* buffer, const double* x, int nx, int k, int points)
{
    return k == 4 ? loadBalanced<4>(buffer, roots + 2 * points, x, nx, points)
                  : loadBalanced<3>(buffer, roots + 2 * points, x, nx, points);
}

// Leaves the product's sums (of coefficients of k digits, through transforms
// of `points`), rounded and carried in base 10^k, in spectrumA: sum m in the
// real part of point m, sum points + m in its imaginary part; and the operands'
// residues in lastResidues. True when every sum was within roundingMargin of its
// integer (the largest distance is kept in largestRoundingError).
bool FftEngine::spectralProduct(const double* x, int nx, const double* y, int ny, bool square, int k,
                                int points)
{
    if (points > size) {
        resize(points);
    }
    lastResidues.x = loadWeighted(spectrumA, x, nx, k, points);
    transform(spectrumA, points);
    const Complex* other = spectrumA;
    lastResidues.y = lastResidues.x;
    if (!square) {
        lastResidues.y = loadWeighted(spectrumB, y, ny, k, points);
        transform(spectrumB, points);
        other = spectrumB;
    }
    inverseOfProduct(spectrumA, other, points);
    const Complex* weights = roots + 2 * points;
    largestRoundingError = k == 4 ? roundAndCarry<10000>(spectrumA, weights, points)
                                  : roundAndCarry<1000>(spectrumA, weights, points);
    return largestRoundingError <= roundingMargin;
}

// The digits of the carried sums in spectrumA, from the first nonzero one, and
// their residue in lastResidues. A product of `count` digits has at most
// ceil(count / k) sums; the rest are 0 when they are right, and so is the
// carry out of the last of them. Wrong sums there change no digit of the
// result, and wrong sums anywhere else change its value, which the residue
// check then rejects.
double* FftEngine::coefficientDigits(int points, int k, long long count, int& length)
{
    throwIfCancelled();
    const Complex* sums = spectrumA;
    const auto sum = [sums, points](int m) { return m < points ? sums[m].re : sums[m - points].im; };
    int top = static_cast<int>((count + k - 1) / k) - 1;
    while (top > 0 && sum(top) == 0.0) {
        --top;
    }
    length = top * k + decimalDigits(static_cast<int>(sum(top)));
    std::unique_ptr<double[]> digits(new double[length]);
    lastResidues.product = k == 4 ? writeDigits<4>(sums, points, top, digits.get(), length)
                                  : writeDigits<3>(sums, points, top, digits.get(), length);
    return digits.release();
}
