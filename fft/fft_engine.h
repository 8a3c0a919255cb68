#pragma once

// A complex number of two doubles; every buffer of the engine holds these.
struct Complex {
    double re;
    double im;
};

inline Complex complexProduct(Complex a, Complex b)
{
    return Complex{a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re};
}

// Complex points the engine starts with, and the most one transform uses: a
// point carries two coefficients, of four decimal digits each up to 2^18 points
// and three beyond, so the start holds a product of two million digits and the
// largest one of 3 x 2^24 = 50 331 648, every product the number layer's limits
// allow. The buffers take 80 bytes a point: 640 MiB at the largest.
constexpr int kStartPoints = 262144;          // complex points, 2^18
constexpr int kMaxTransformPoints = 8388608;  // complex points, 2^23

// A rounded convolution sum further than this from its nearest integer means
// the floating-point error grew beyond what the proof allows for; the product
// is then computed again by the exact path (convolution.cpp).
constexpr double kRoundingMargin = 0.2;

// Complex points for a product of `count` digits at k digits a coefficient:
// the smallest power of two that holds its coefficients, two a point. A product
// of `count` digits has at most ceil(count / k) coefficients of k digits
// (ceil(nx/k) + ceil(ny/k) - 1 <= ceil((nx+ny)/k)).
constexpr long long pointsFor(long long count, int k)
{
    const long long coefficients = (count + k - 1) / k;
    long long points = 1;
    while (2 * points < coefficients) {
        points *= 2;
    }
    return points;
}

// An upper bound on (1 + x)^m - 1 for m x < 1: m x / (1 - m x). Computed this
// way, not as the power, since 1 + x rounds to 1 for the x below.
constexpr double growth(double x, int m)
{
    return m * x / (1.0 - m * x);
}

// A bound, proven, on the distance of any convolution sum from its integer in a
// product through transforms of `points` (a power of two) at k digits a
// coefficient: convolution.cpp derives it.
constexpr double provenErrorBound(int k, long long points)
{
    constexpr double eps = 1.0 / 9007199254740992.0;  // 2^-53: the unit roundoff of a double
    constexpr double beta = eps;                       // the most a root of the table is off
    constexpr double sqrt5 = 2.2360679774997897;
    int n = 0;
    while ((1LL << n) < points) {
        ++n;
    }
    double half = 0.5;
    for (int i = 0; i < k; ++i) {
        half *= 10.0;
    }
    const double norms = static_cast<double>(2 * points + 3) * half * half;  // |u| |v|
    const double a = growth(eps, 3 * n);
    const double b = growth(sqrt5 * eps, 3 * n + 4);
    const double c = growth(beta, 3 * n + 3);
    return norms * (a + b + c + a * b + a * c + b * c + a * b * c);  // (1 + a)(1 + b)(1 + c) - 1
}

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
// What that guarantees: the digits per coefficient are chosen so that a proven
// bound keeps every sum within one half of its integer (convolution.cpp), so a
// result of the transform is exact when the machine computes as the proof
// assumes. The two checks stand guard beside the proof: a result with one wrong
// digit, or with wrong digits whose errors do not cancel modulo 2^31 - 1, is
// never returned.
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
    // The residues modulo 2^31 - 1 (up to a multiple of it) that the last
    // transform-based product's check compared: of its operands and of its digits.
    struct Residues {
        unsigned long long x;
        unsigned long long y;
        unsigned long long product;
    } lastResidues;
    long long exactFallbacks;     // products remade by the exact path so far

    explicit FftEngine(int points);
    ~FftEngine();
    FftEngine(const FftEngine&) = delete;
    FftEngine& operator=(const FftEngine&) = delete;

    void resize(int points);
    void transform(Complex* data, int n);
    void inverseOfProduct(Complex* data, const Complex* other, int n);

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
    void inverseLevels(Complex* data, const Complex* other, int n);
    double* product(const double* x, int nx, const double* y, int ny, bool square, int& length);
    unsigned long long loadWeighted(Complex* buffer, const double* x, int nx, int digitsPerCoefficient, int points);
    bool spectralProduct(const double* x, int nx, const double* y, int ny, bool square,
                         int digitsPerCoefficient, int points);
    double* coefficientDigits(int points, int digitsPerCoefficient, long long count, int& length);
    double* convolveInPieces(const double* x, int nx, const double* y, int ny, int& length);
};

// Decimal digits each transform coefficient holds for a product of `count`
// digits: as many as the rounding error allows (convolution.cpp).
int digitsPerCoefficient(long long count);

// Complex points a product of `count` digits needs: the smallest power of two
// that holds its coefficients, two a point, at least 1.
int transformPoints(long long count);
