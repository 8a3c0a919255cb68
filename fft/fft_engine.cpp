#include "fft/fft_engine.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "fft/cancellation.h"

namespace {

constexpr long double kHalfPi = 1.570796326794896619231321691639751442L;

// The roots of the top level are made as products of a table of this many roots
// of the smallest angles and one root per block of as many.
constexpr int kRootBlock = 1024;  // roots

// A complex number in extended precision, for the roots as they are made.
struct ExtendedComplex {
    long double re;
    long double im;
};

// Blocks of at most this many points are transformed level by level while
// they sit in the cache; larger ones are halved first (depth first).
constexpr int kCachePoints = 4096;  // complex points, 64 KiB

// One radix-2 step of the forward transform (decimation in frequency) on a
// block of 2*half points: the sums and the twisted differences become the
// two half-length problems.
void splitBlock(Complex* a, int half, const Complex* twiddles)
{
    for (int j = 0; j < half; ++j) {
        const Complex u = a[j];
        const Complex v = a[j + half];
        const Complex w = twiddles[j];
        const double dre = u.re - v.re;
        const double dim = u.im - v.im;
        a[j] = Complex{u.re + v.re, u.im + v.im};
        a[j + half] = Complex{dre * w.re - dim * w.im, dre * w.im + dim * w.re};
    }
}

// The step that undoes splitBlock, times two (decimation in time, with the
// conjugate twiddles).
void mergeBlock(Complex* a, int half, const Complex* twiddles)
{
    for (int j = 0; j < half; ++j) {
        const Complex u = a[j];
        const Complex v = a[j + half];
        const Complex w = twiddles[j];
        const Complex t{v.re * w.re + v.im * w.im, v.im * w.re - v.re * w.im};
        a[j] = Complex{u.re + t.re, u.im + t.im};
        a[j + half] = Complex{u.re - t.re, u.im - t.im};
    }
}

}  // namespace

int transformPoints(long long count)
{
    return static_cast<int>(pointsFor(count, digitsPerCoefficient(count)));
}

// The buffers are zeroed when they are made, so that their memory is
// committed while the engine is built rather than in its first product.
FftEngine::FftEngine(int points)
    : size(points),
      spectrumA(new Complex[points]()),
      spectrumB(new Complex[points]()),
      roots(new Complex[3 * points]),
      roundingMargin(kRoundingMargin),
      largestRoundingError(0.0),
      exactFallbacks(0)
{
    fillRoots(points);
}

FftEngine::~FftEngine()
{
    delete[] spectrumA;
    delete[] spectrumB;
    delete[] roots;
}

// Grows the buffers to `points`; the old ones go first, so growth never
// holds both sizes at once. Called only when a transform needs more points.
// Should memory run out on the way, the engine is left with no buffers and
// size 0, so the next product grows them again.
void FftEngine::resize(int points)
{
    delete[] spectrumA;
    delete[] spectrumB;
    delete[] roots;
    spectrumA = spectrumB = roots = nullptr;
    size = 0;
    // Hundreds of megabytes for the longest products, each filled as it comes: a cancel
    // may stop between them, and the engine, at size 0, makes them again next time.
    spectrumA = new Complex[points]();
    throwIfCancelled();
    spectrumB = new Complex[points]();
    throwIfCancelled();
    roots = new Complex[3 * points];
    fillRoots(points);
    size = points;
}

// The top level (L = 4 * points, a quarter circle) is computed, and only its
// first octant, each root in extended precision and rounded once to double: the
// root of angle (a * kRootBlock + b) * step as the product of two from sin and cos,
// those of a * kRootBlock * step and of b * step, so that only a few thousand
// angles go through sin and cos. Each part of the product is within a few units
// of the extended format (2^-64) before its rounding to half a unit of a double
// (2^-54), so every root lies within 2^-53 of its true value, as the proof of
// exactness assumes (convolution.cpp; tests/fft measures the table). The other
// octant and every lower level are exact copies of those values.
void FftEngine::fillRoots(int points)
{
    Complex* top = roots + 2 * points;
    const long double step = kHalfPi / points;
    const int octant = points / 2;  // the roots j = 0 .. octant are computed
    const auto rootAt = [](long double angle) { return ExtendedComplex{std::cos(angle), std::sin(angle)}; };
    std::vector<ExtendedComplex> fine(static_cast<std::size_t>(std::min(octant + 1, kRootBlock)));
    for (std::size_t b = 0; b < fine.size(); ++b) {
        fine[b] = rootAt(static_cast<long double>(b) * step);
    }
    for (int start = 0; start <= octant; start += kRootBlock) {
        const ExtendedComplex coarse = rootAt(static_cast<long double>(start) * step);
        const int end = std::min(octant + 1, start + kRootBlock);
        for (int j = start; j < end; ++j) {
            const ExtendedComplex& f = fine[static_cast<std::size_t>(j - start)];
            top[j] = Complex{static_cast<double>(coarse.re * f.re - coarse.im * f.im),
                             static_cast<double>(coarse.re * f.im + coarse.im * f.re)};
        }
    }
    for (int j = points / 2 + 1; j < points; ++j) {
        top[j] = Complex{top[points - j].im, top[points - j].re};
    }
    for (int level = 2; level <= 2 * points; level *= 2) {
        throwIfCancelled();  // the tables of the longest transforms fill hundreds of megabytes
        const int stride = 4 * points / level;
        Complex* entries = roots + level / 2;
        for (int j = 0; j < level / 4; ++j) {
            entries[j] = top[j * stride];
            entries[j + level / 4] = Complex{-top[j * stride].im, top[j * stride].re};  // times i
        }
    }
    roots[1] = Complex{1.0, 0.0};  // level 2: its one root, which the quarter split misses
}

// direction +1: data[k] becomes sum over j < n of data[j] * e^(2 pi i j k / n),
// in bit-reversed order of k. direction -1: the inverse, from bit-reversed
// order back to natural order, times n. The product of two spectra does not
// care about their order, so no reordering pass is needed. n is a power of
// two, 1 <= n <= size.
void FftEngine::transform(Complex* data, int n, int direction)
{
    if (direction > 0) {
        forwardLevels(data, n);
    } else {
        inverseLevels(data, n);
    }
}

void FftEngine::forwardLevels(Complex* data, int n)
{
    throwIfCancelled();  // once a cache-sized block: a long transform stops within moments
    if (n > kCachePoints) {
        splitBlock(data, n / 2, roots + n / 2);
        forwardLevels(data, n / 2);
        forwardLevels(data + n / 2, n / 2);
        return;
    }
    for (int half = n / 2; half >= 1; half /= 2) {
        for (int start = 0; start < n; start += 2 * half) {
            splitBlock(data + start, half, roots + half);
        }
    }
}

void FftEngine::inverseLevels(Complex* data, int n)
{
    throwIfCancelled();
    if (n > kCachePoints) {
        inverseLevels(data, n / 2);
        inverseLevels(data + n / 2, n / 2);
        mergeBlock(data, n / 2, roots + n / 2);
        return;
    }
    for (int half = 1; half < n; half *= 2) {
        for (int start = 0; start < n; start += 2 * half) {
            mergeBlock(data + start, half, roots + half);
        }
    }
}
