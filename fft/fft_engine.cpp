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
// (u - v) * w: the difference of a split, twisted by its root.
inline Complex twisted(Complex u, Complex v, Complex w)
{
    const double dre = u.re - v.re;
    const double dim = u.im - v.im;
    return Complex{dre * w.re - dim * w.im, dre * w.im + dim * w.re};
}

// v * conj(w): the second input of a merge, untwisted.
inline Complex untwisted(Complex v, Complex w)
{
    return Complex{v.re * w.re + v.im * w.im, v.im * w.re - v.re * w.im};
}

void splitBlock(Complex* a, int half, const Complex* twiddles)
{
    for (int j = 0; j < half; ++j) {
        const Complex u = a[j];
        const Complex v = a[j + half];
        a[j] = Complex{u.re + v.re, u.im + v.im};
        a[j + half] = twisted(u, v, twiddles[j]);
    }
}

// The step that undoes splitBlock, times two (decimation in time, with the
// conjugate twiddles).
void mergeBlock(Complex* a, int half, const Complex* twiddles)
{
    for (int j = 0; j < half; ++j) {
        const Complex u = a[j];
        const Complex t = untwisted(a[j + half], twiddles[j]);
        a[j] = Complex{u.re + t.re, u.im + t.im};
        a[j + half] = Complex{u.re - t.re, u.im - t.im};
    }
}

// Two levels of splitBlock in one pass over a block of 4*quarter points: the
// level of the whole block (roots `outer`, of 4*quarter points) and that of each
// half (roots `inner`), with the same operations in the same order, so the
// results are those of the two passes, read and written once instead of twice.
void splitTwoLevels(Complex* a, int quarter, const Complex* outer, const Complex* inner)
{
    Complex* b = a + quarter;
    Complex* c = a + 2 * quarter;
    Complex* d = a + 3 * quarter;
    for (int j = 0; j < quarter; ++j) {
        const Complex x0 = a[j];
        const Complex x1 = b[j];
        const Complex x2 = c[j];
        const Complex x3 = d[j];
        const Complex sum02{x0.re + x2.re, x0.im + x2.im};
        const Complex sum13{x1.re + x3.re, x1.im + x3.im};
        const Complex diff02 = twisted(x0, x2, outer[j]);
        const Complex diff13 = twisted(x1, x3, outer[j + quarter]);
        a[j] = Complex{sum02.re + sum13.re, sum02.im + sum13.im};
        b[j] = twisted(sum02, sum13, inner[j]);
        c[j] = Complex{diff02.re + diff13.re, diff02.im + diff13.im};
        d[j] = twisted(diff02, diff13, inner[j]);
    }
}

// Two levels of mergeBlock in one pass: those of each half (roots `inner`), then
// that of the whole block (roots `outer`), as splitTwoLevels undoes them.
void mergeTwoLevels(Complex* a, int quarter, const Complex* outer, const Complex* inner)
{
    Complex* b = a + quarter;
    Complex* c = a + 2 * quarter;
    Complex* d = a + 3 * quarter;
    for (int j = 0; j < quarter; ++j) {
        const Complex t01 = untwisted(b[j], inner[j]);
        const Complex t23 = untwisted(d[j], inner[j]);
        const Complex y0{a[j].re + t01.re, a[j].im + t01.im};
        const Complex y1{a[j].re - t01.re, a[j].im - t01.im};
        const Complex y2{c[j].re + t23.re, c[j].im + t23.im};
        const Complex y3{c[j].re - t23.re, c[j].im - t23.im};
        const Complex t02 = untwisted(y2, outer[j]);
        const Complex t13 = untwisted(y3, outer[j + quarter]);
        a[j] = Complex{y0.re + t02.re, y0.im + t02.im};
        c[j] = Complex{y0.re - t02.re, y0.im - t02.im};
        b[j] = Complex{y1.re + t13.re, y1.im + t13.im};
        d[j] = Complex{y1.re - t13.re, y1.im - t13.im};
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
      lastResidues{0, 0, 0},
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

// data[k] becomes sum over j < n of data[j] * e^(2 pi i j k / n), in bit-reversed
// order of k. The product of two spectra does not care about their order, so no
// reordering pass is needed. n is a power of two, 1 <= n <= size.
void FftEngine::transform(Complex* data, int n)
{
    forwardLevels(data, n);
}

// data becomes the inverse transform of the point-by-point product of data and
// other (two spectra in bit-reversed order; other may be data itself), in natural
// order, times n. Each cache-sized block is multiplied as the inverse first reaches
// it, so the product takes no pass of its own over memory.
void FftEngine::inverseOfProduct(Complex* data, const Complex* other, int n)
{
    inverseLevels(data, other, n);
}

void FftEngine::forwardLevels(Complex* data, int n)
{
    throwIfCancelled();  // once a cache-sized block: a long transform stops within moments
    if (n > 2 * kCachePoints) {
        const int quarter = n / 4;
        splitTwoLevels(data, quarter, roots + n / 2, roots + n / 4);
        for (int part = 0; part < 4; ++part) {
            forwardLevels(data + part * quarter, quarter);
        }
        return;
    }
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

void FftEngine::inverseLevels(Complex* data, const Complex* other, int n)
{
    throwIfCancelled();
    if (n > 2 * kCachePoints) {
        const int quarter = n / 4;
        for (int part = 0; part < 4; ++part) {
            inverseLevels(data + part * quarter, other + part * quarter, quarter);
        }
        mergeTwoLevels(data, quarter, roots + n / 2, roots + n / 4);
        return;
    }
    if (n > kCachePoints) {
        inverseLevels(data, other, n / 2);
        inverseLevels(data + n / 2, other + n / 2, n / 2);
        mergeBlock(data, n / 2, roots + n / 2);
        return;
    }
    for (int j = 0; j < n; ++j) {
        data[j] = complexProduct(data[j], other[j]);
    }
    for (int half = 1; half < n; half *= 2) {
        for (int start = 0; start < n; start += 2 * half) {
            mergeBlock(data + start, half, roots + half);
        }
    }
}
