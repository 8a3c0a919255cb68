#include "fft/fft_engine.h"

#include <cmath>

namespace {

constexpr double kTwoPi = 6.283185307179586;

}  // namespace

int transformPoints(long long count)
{
    int points = 2;
    while (points < count) {
        points *= 2;
    }
    return points;
}

FftEngine::FftEngine(int points)
    : size(points),
      work(new Complex[points]),
      spectrumA(new Complex[points]),
      spectrumB(new Complex[points]),
      twiddles(new Complex[points / 2]),
      roundingMargin(kRoundingMargin),
      largestRoundingError(0.0),
      exactFallbacks(0)
{
    fillTwiddles();
}

FftEngine::~FftEngine()
{
    delete[] work;
    delete[] spectrumA;
    delete[] spectrumB;
    delete[] twiddles;
}

// Grows the buffers to `points`; the old ones go first, so growth never
// holds both sizes at once. Called only when a transform needs more points.
void FftEngine::resize(int points)
{
    delete[] work;
    delete[] spectrumA;
    delete[] spectrumB;
    delete[] twiddles;
    size = points;
    work = new Complex[points];
    spectrumA = new Complex[points];
    spectrumB = new Complex[points];
    twiddles = new Complex[points / 2];
    fillTwiddles();
}

// Each root is computed directly from its own angle, so its error is a few
// units in the last place, not an error accumulated over the table.
void FftEngine::fillTwiddles()
{
    const double step = kTwoPi / size;
    for (int k = 0; 2 * k < size; ++k) {
        const double angle = k * step;
        twiddles[k].re = std::cos(angle);
        twiddles[k].im = std::sin(angle);
    }
}

// out[k] = sum over j < n of in[j*stride] * e^(sign*2*pi*i*j*k/n), unscaled;
// n a power of two, 2 <= n <= size. Recursive radix-2 decimation in time:
// reading the input with a stride and writing the halves contiguously gives
// natural order without a bit-reversal pass. Smaller transforms stride
// through the one twiddle table (step size/n).
void FftEngine::transform(const Complex* in, Complex* out, int n, int stride, int sign)
{
    if (n == 2) {
        const Complex a = in[0];
        const Complex b = in[stride];
        out[0] = Complex{a.re + b.re, a.im + b.im};
        out[1] = Complex{a.re - b.re, a.im - b.im};
        return;
    }
    const int half = n / 2;
    transform(in, out, half, 2 * stride, sign);
    transform(in + stride, out + half, half, 2 * stride, sign);
    const int step = size / n;
    for (int i = 0; i < half; ++i) {
        const Complex w = twiddles[i * step];
        const double wim = sign * w.im;
        const Complex e = out[i];
        const Complex o = out[half + i];
        const Complex t{w.re * o.re - wim * o.im, w.re * o.im + wim * o.re};
        out[half + i] = Complex{e.re - t.re, e.im - t.im};
        out[i] = Complex{e.re + t.re, e.im + t.im};
    }
}
