#pragma once

// A complex number of two doubles; every buffer of the engine holds these.
struct Complex {
    double re;
    double im;
};

// Points the engine starts with, and the most one transform ever uses:
// longer products are taken in pieces that fit (about 56 bytes a point).
constexpr int kStartPoints = 1048576;       // points, 2^20
constexpr int kMaxTransformPoints = 4194304;  // points, 2^22

// A rounded convolution sum further than this from its nearest integer means
// the floating-point error may have grown near one half; the product is then
// computed again by the exact path.
constexpr double kRoundingMargin = 0.2;

// Integer convolution of decimal digit arrays through a complex FFT in double
// precision. One instance, g_fft, serves every product of the program; its
// buffers are shared state, so it is for one thread at a time.
//
// Exactness: every result is checked before it is returned. The largest
// distance of a transformed sum from its nearest integer must stay within
// `roundingMargin`, and the sums, read as a number in base 10, must agree
// with the product of the operands modulo a prime. A result that fails
// either test is made again by splitting the longer operand into pieces,
// each convolved and checked the same way, down to schoolbook products of
// short pieces, which are exact in doubles. So no wrong sum is ever returned.
class FftEngine {
public:
    int size;            // points the buffers hold; a power of two
    Complex* work;       // an operand before its transform; the inverse transform's result
    Complex* spectrumA;  // spectrum of the first operand, then the pointwise product
    Complex* spectrumB;  // spectrum of the second operand
    Complex* twiddles;   // size/2 roots of unity: cos and sin of 2*pi*k/size

    double roundingMargin;        // kRoundingMargin; tests may lower it to force the exact path
    double largestRoundingError;  // of the last transform-based convolution
    long long exactFallbacks;     // convolutions remade by the exact path so far

    explicit FftEngine(int points);
    ~FftEngine();
    FftEngine(const FftEngine&) = delete;
    FftEngine& operator=(const FftEngine&) = delete;

    void resize(int points);
    void transform(const Complex* in, Complex* out, int n, int stride, int sign);

    // out[k] = sum of x[i]*y[l] over i + l = k - 1, for k = 1 .. nx+ny-1, and
    // out[0] = 0 (room for the final carry). Digits most significant first,
    // nx, ny >= 1. Returns a new array of nx + ny doubles owned by the caller.
    double* convolve(const double* x, int nx, const double* y, int ny);
    // The same for x with itself: a new array of 2n doubles.
    double* convolveSelf(const double* x, int n);

private:
    void fillTwiddles();
    void loadReversed(const double* x, int n, int points);
    bool spectralProduct(const double* x, int nx, const double* y, int ny, double* out);
    bool spectralSquare(const double* x, int n, double* out);
    bool roundSums(int points, int count, double* out);
    void convolveInPieces(const double* x, int nx, const double* y, int ny, double* out);
};

// Points a product of nx + ny digits needs: the smallest power of two >= nx + ny, at least 2.
int transformPoints(long long count);

extern FftEngine g_fft;
