#include "fft/cancellation.h"
#include "fft/carry.h"
#include "fft/fft_engine.h"
#include "fft/residue_check.h"

#include <algorithm>
#include <cmath>
#include <memory>

// Exactness of the transform, and why 0.2 is a safe margin.
//
// The digits are taken k to a coefficient (base 10^k), and a product of up to
// 2 * points coefficients comes from three transforms of `points` complex
// points (two for a square). Each of its sums is an integer of at most
// min(cx, cy) * (10^k - 1)^2 for operands of cx and cy coefficients. The
// error of a computed sum grows with the size of the operands' coefficients
// and with their count, and is largest for all-nines operands, whose sums are
// the largest possible. Measured on all-nines squares and products, as the
// largest distance of any sum from its integer:
//   4 digits: 0.023 at 2^18 points (two operands of 10^6 digits) and at most
//             0.055 at 2^19 points, the most that kFourDigitLimit allows;
//   3 digits: 0.0005 at 2^20 points, just past kFourDigitLimit, and 0.0015
//             at kMaxTransformPoints.
// Random operands stay near a quarter of that. So the worst case stays below
// a quarter of kRoundingMargin at every length: a result within 0.2 of
// integers everywhere is far inside its error budget, and one that is not is
// remade by the exact path. An error so large that a sum lands near the
// wrong integer, which the margin alone could not see, is caught by the
// residue check.

namespace {

// Products of at most this many digits take four digits a coefficient, longer
// ones three.
constexpr long long kFourDigitLimit = 4194304;  // digits of a product, 2^22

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

// The coefficient of 10^(k*m) of the digits x (most significant first): the
// k digits that end m*k places before x's last one, or 0 past its first.
double coefficient(const double* x, int n, int k, long long m)
{
    const long long end = n - m * k;
    double value = 0.0;
    for (long long i = end > k ? end - k : 0; i < end; ++i) {
        value = value * 10.0 + x[i];
    }
    return value;
}

Complex times(Complex a, Complex b)
{
    return Complex{a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re};
}

}  // namespace

int digitsPerCoefficient(long long count)
{
    return count <= kFourDigitLimit ? 4 : 3;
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
        throwIfCancelled();
        if (residueMatches(x, nx, y, ny, digits.get(), length)) {
            return digits.release();
        }
    }
    ++exactFallbacks;
    return convolveInPieces(x, nx, y, ny, length);
}

// buffer[j] = (c[j] + i c[j + points]) * e^(2 pi i j / (4 points)), c the
// coefficients of x. The weights turn the cyclic convolution of the
// transform into the product modulo t^points - i, whose real and imaginary
// parts are the low and high halves of a product of 2 * points coefficients.
void FftEngine::loadWeighted(Complex* buffer, const double* x, int nx, int k, int points)
{
    const Complex* weights = roots + 2 * points;
    for (int j = 0; j < points; ++j) {
        if (j % kCheckPoints == 0) {
            throwIfCancelled();
        }
        const Complex pair{coefficient(x, nx, k, j), coefficient(x, nx, k, j + points)};
        buffer[j] = times(pair, weights[j]);
    }
}

// Leaves the product's sums (of coefficients of k digits, through transforms
// of `points`), rounded, in spectrumA: sum m in the real part of point m,
// sum points + m in its imaginary part. True when every one was within
// roundingMargin of its integer.
bool FftEngine::spectralProduct(const double* x, int nx, const double* y, int ny, bool square, int k,
                                int points)
{
    if (points > size) {
        resize(points);
    }
    loadWeighted(spectrumA, x, nx, k, points);
    transform(spectrumA, points, +1);
    const Complex* other = spectrumA;
    if (!square) {
        loadWeighted(spectrumB, y, ny, k, points);
        transform(spectrumB, points, +1);
        other = spectrumB;
    }
    for (int j = 0; j < points; ++j) {
        spectrumA[j] = times(spectrumA[j], other[j]);
    }
    transform(spectrumA, points, -1);
    return roundSums(points);
}

// Removes the weights and the factor `points` from the inverse transform and
// rounds every sum to its integer, in place. The error is measured over every
// point, the ones past the product included (they should be 0), and kept in
// largestRoundingError.
bool FftEngine::roundSums(int points)
{
    throwIfCancelled();  // the inverse transform's top level has just passed over every point
    const Complex* weights = roots + 2 * points;
    const double scale = 1.0 / points;
    double largest = 0.0;
    for (int j = 0; j < points; ++j) {
        const Complex unweighted{weights[j].re * scale, -weights[j].im * scale};
        const Complex value = times(spectrumA[j], unweighted);
        const Complex rounded{nearestInteger(value.re), nearestInteger(value.im)};
        const double error = std::max(std::fabs(value.re - rounded.re), std::fabs(value.im - rounded.im));
        largest = std::max(largest, error);
        spectrumA[j] = rounded;
    }
    largestRoundingError = largest;
    return largest <= roundingMargin;
}

// The digits of the rounded sums in spectrumA, carried in base 10^k, from
// the first nonzero one. A product of `count` digits has at most
// ceil(count / k) sums; the rest are 0 when they are right, and so is the
// carry out of the last of them. Wrong sums there change no digit of the
// result, and wrong sums anywhere else change its value, which the residue
// check then rejects.
double* FftEngine::coefficientDigits(int points, int k, long long count, int& length)
{
    throwIfCancelled();
    Complex* sums = spectrumA;
    const auto sum = [sums, points](int m) -> double& {
        return m < points ? sums[m].re : sums[m - points].im;
    };
    const int sumCount = static_cast<int>((count + k - 1) / k);
    if (k == 4) {
        carryInBase<10000>(sum, sumCount);
    } else {
        carryInBase<1000>(sum, sumCount);
    }
    int top = sumCount - 1;
    while (top > 0 && sum(top) == 0.0) {
        --top;
    }
    length = top * k + decimalDigits(static_cast<int>(sum(top)));
    std::unique_ptr<double[]> digits(new double[length]);
    int place = length;
    for (int m = 0; m <= top; ++m) {
        if (m % kCheckPoints == 0) {
            throwIfCancelled();
        }
        int value = static_cast<int>(sum(m));
        for (int t = 0; t < k && place > 0; ++t) {
            digits[--place] = value % 10;
            value /= 10;
        }
    }
    return digits.release();
}
