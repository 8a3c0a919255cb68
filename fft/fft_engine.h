#pragma once

// A complex number of two doubles; every buffer of the engine holds these.
struct Complex {
    double re;
    double im;
};

// Complex points the engine starts with, and the most one transform ever
// uses: longer products are taken in pieces that fit. A point carries two
// coefficients of up to four decimal digits each, so the start holds a
// product of two million digits; the buffers take 80 bytes a point.
constexpr int kStartPoints = 262144;          // complex points, 2^18
constexpr int kMaxTransformPoints = 2097152;  // complex points, 2^21

// A rounded convolution sum further than this from its nearest integer means
// the floating-point error may have grown near one half; the product is then
// computed again by the exact path (convolution.cpp says why 0.2).
constexpr double kRoundingMargin = 0.2;

// Products of decimal digit arrays through a complex FFT in double precision.
// Its buffers are shared state, so an instance is for one thread at a time
// (the number layer keeps one, g_fft, for every product of the program).
//
// Checks: every result is tested before it is returned. The largest distance
// of a transformed sum from its nearest integer must stay within
// `roundingMargin`, and the product's digits must agree with the product of
// the operands modulo the prime 2^31 - 1. A result that fails either test is
// made again by splitting the longer operand into pieces, each multiplied and
// tested the same way, down to schoolbook products of short pieces, which are
// exact in doubles.
//
// What that guarantees: a result with one wrong digit, or with wrong digits
// whose errors do not cancel modulo 2^31 - 1, is never returned. A wrong result
// passes only if a sum's error grew far beyond the worst measured (0.055 against
// the margin of 0.2; convolution.cpp), so far that it rounded to another integer
// unseen, and the errors of its digits add up to an exact multiple of 2^31 - 1.
// The margin rests on those measurements, not on a proof.
class FftEngine {
public:
    int size;            // complex points the buffers hold; a power of two
    Complex* spectrumA;  // the first operand, its spectrum, the product's spectrum, the product
    Complex* spectrumB;  // the second operand and its spectrum
    // Roots of unity, level by level: roots[L/2 + j] = e^(2 pi i j / L) for
    // every power of two L <= 4 * size and j < min(L/2, size), so 3 * size
    // entries. A transform of n points reads its twiddles at [n/2, n) and
    // its weights e^(2 pi i j / (4n)), j < n, at [2n, 3n), both contiguous.
    Complex* roots;

    double roundingMargin;        // kRoundingMargin; tests may lower it to force the exact path
    double largestRoundingError;  // of the last transform-based product
    long long exactFallbacks;     // products remade by the exact path so far

    explicit FftEngine(int points);
    ~FftEngine();
    FftEngine(const FftEngine&) = delete;
    FftEngine& operator=(const FftEngine&) = delete;

    void resize(int points);
    void transform(Complex* data, int n, int direction);

    // The digits (0..9, most significant first) of the product of x and y
    // read as integers, from its first nonzero digit on; a zero product is
    // one digit 0. Operands most significant first, nx, ny >= 1; `length`
    // receives the count, at most nx + ny. Returns a new array of exactly
    // that many digits, owned by the caller.
    double* convolve(const double* x, int nx, const double* y, int ny, int& length);
    // The same for x times itself.
    double* convolveSelf(const double* x, int n, int& length);

private:
    void fillRoots(int points);  // the table of roots for transforms of up to `points`
    void forwardLevels(Complex* data, int n);
    void inverseLevels(Complex* data, int n);
    double* product(const double* x, int nx, const double* y, int ny, bool square, int& length);
    void loadWeighted(Complex* buffer, const double* x, int nx, int digitsPerCoefficient, int points);
    bool spectralProduct(const double* x, int nx, const double* y, int ny, bool square,
                         int digitsPerCoefficient, int points);
    bool roundSums(int points);
    double* coefficientDigits(int points, int digitsPerCoefficient, long long count, int& length);
    double* convolveInPieces(const double* x, int nx, const double* y, int ny, int& length);
};

// Decimal digits each transform coefficient holds for a product of `count`
// digits: as many as the rounding error allows (convolution.cpp).
int digitsPerCoefficient(long long count);

// Complex points a product of `count` digits needs: the smallest power of two
// that holds its coefficients, two a point, at least 1.
int transformPoints(long long count);
