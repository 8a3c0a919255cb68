#include "fft/fft_engine.h"
#include "fft/residue_check.h"

#include <cmath>

// Why a margin of 0.2 is safe: the sums are integers, and the measured error
// of this transform stays near 1e-7 at most at every length the engine uses
// (1.2e-7 for two million nines squared at kMaxTransformPoints). A result
// within 0.2 of integers everywhere is thus far inside its error budget; one
// that is not is remade by the exact path. An error so large that a value
// lands near the wrong integer, which the margin alone could not see, is
// caught by the residue check.

double* FftEngine::convolve(const double* x, int nx, const double* y, int ny)
{
    const long long count = static_cast<long long>(nx) + ny;
    double* out = new double[count];
    if (count <= kMaxTransformPoints) {
        if (spectralProduct(x, nx, y, ny, out) &&
            residueMatches(x, nx, y, ny, out, static_cast<int>(count))) {
            return out;
        }
        ++exactFallbacks;
    }
    convolveInPieces(x, nx, y, ny, out);
    return out;
}

double* FftEngine::convolveSelf(const double* x, int n)
{
    const long long count = 2LL * n;
    double* out = new double[count];
    if (count <= kMaxTransformPoints) {
        if (spectralSquare(x, n, out) && residueMatches(x, n, x, n, out, static_cast<int>(count))) {
            return out;
        }
        ++exactFallbacks;
    }
    convolveInPieces(x, n, x, n, out);
    return out;
}

// work[i] = (x[n-1-i], 0) for i < n, zeros up to `points`: the least
// significant digit goes first, as the transform's index 0.
void FftEngine::loadReversed(const double* x, int n, int points)
{
    for (int i = 0; i < n; ++i) {
        work[i] = Complex{x[n - 1 - i], 0.0};
    }
    for (int i = n; i < points; ++i) {
        work[i] = Complex{0.0, 0.0};
    }
}

// Three transforms of the smallest power of two >= nx + ny points; true when
// every rounded sum was within roundingMargin of its integer.
bool FftEngine::spectralProduct(const double* x, int nx, const double* y, int ny, double* out)
{
    const int points = transformPoints(static_cast<long long>(nx) + ny);
    if (points > size) {
        resize(points);
    }
    loadReversed(x, nx, points);
    transform(work, spectrumA, points, 1, +1);
    loadReversed(y, ny, points);
    transform(work, spectrumB, points, 1, +1);
    for (int k = 0; k < points; ++k) {
        const Complex a = spectrumA[k];
        const Complex b = spectrumB[k];
        spectrumA[k] = Complex{b.re * a.re - b.im * a.im, b.re * a.im + b.im * a.re};
    }
    transform(spectrumA, work, points, 1, -1);
    return roundSums(points, nx + ny, out);
}

// As spectralProduct for x with itself: two transforms.
bool FftEngine::spectralSquare(const double* x, int n, double* out)
{
    const int points = transformPoints(2LL * n);
    if (points > size) {
        resize(points);
    }
    loadReversed(x, n, points);
    transform(work, spectrumA, points, 1, +1);
    for (int k = 0; k < points; ++k) {
        const Complex a = spectrumA[k];
        spectrumA[k] = Complex{a.re * a.re - a.im * a.im, a.re * a.im + a.im * a.re};
    }
    transform(spectrumA, work, points, 1, -1);
    return roundSums(points, 2 * n, out);
}

// Scales the inverse transform in `work` by 1/points and rounds each sum to
// the nearest integer into out, most significant first, out[0] = 0. The
// error is measured over every point, the ones past the sums included (they
// should be 0), and kept in largestRoundingError.
bool FftEngine::roundSums(int points, int count, double* out)
{
    const double inverse = 1.0 / points;
    double largest = 0.0;
    for (int j = 0; j < points; ++j) {
        const double value = work[j].re * inverse;
        const double rounded = std::floor(value + 0.5);
        const double error = std::fabs(value - rounded);
        largest = error > largest ? error : largest;
        if (j < count - 1) {
            out[count - 1 - j] = rounded;
        }
    }
    out[0] = 0.0;
    largestRoundingError = largest;
    return largest <= roundingMargin;
}
