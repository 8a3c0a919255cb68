// How far the transform's sums fall from their integers as the transform grows,
// against the proven bound (fft/convolution.cpp): for each transform length from
// 2^10 points up to the largest (or to 2^LOG2 points), squares that fill it, at the
// digits per coefficient the engine takes there, of three operands: every balanced
// coefficient B/2 - 1 (the digits 4999... or 499...), whose sums are the largest
// possible; all nines; and seeded random digits. fft/README.md keeps the table.
//
//   fft_error [LOG2]

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <vector>

#include "fft/fft_engine.h"

namespace {

constexpr int kFirstLog2 = 10;  // points of the shortest transform timed, 2^10

// Squares `digits` and returns the largest distance of a sum from its integer.
double largestError(FftEngine& engine, const std::vector<double>& digits)
{
    int length = 0;
    const std::unique_ptr<double[]> product(engine.convolveSelf(digits.data(), static_cast<int>(digits.size()), length));
    return engine.largestRoundingError;
}

}  // namespace

int main(int argc, char** argv)
{
    const int lastLog2 = argc > 1 ? std::atoi(argv[1]) : 23;
    FftEngine engine(1 << kFirstLog2);
    std::mt19937 random(20240611);
    std::printf("| Points | Digits a coefficient | Product digits | 4999... / 499... | All nines | Random | Proven bound |\n");
    std::printf("|---|---|---|---|---|---|---|\n");
    for (int log2 = kFirstLog2; log2 <= lastLog2 && (1 << log2) <= kMaxTransformPoints; ++log2) {
        const long long points = 1LL << log2;
        // The longest square of this transform: 2 * points coefficients.
        int k = 4;
        while (pointsFor(2 * points * k, k) != points || digitsPerCoefficient(2 * points * k) != k) {
            --k;
        }
        const int n = static_cast<int>(points * k);
        std::vector<double> balanced(static_cast<std::size_t>(n));
        std::vector<double> nines(static_cast<std::size_t>(n), 9.0);
        std::vector<double> uniform(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i) {
            balanced[static_cast<std::size_t>(i)] = (n - 1 - i) % k == k - 1 ? 4.0 : 9.0;
            uniform[static_cast<std::size_t>(i)] = static_cast<double>(random() % 10);
        }
        const double top = largestError(engine, balanced);
        const double allNines = largestError(engine, nines);
        const double uniformError = largestError(engine, uniform);
        std::printf("| 2^%d | %d | %lld | %.5f | %.5f | %.5f | %.3f |\n", log2, k, 2LL * n, top, allNines, uniformError,
                    provenErrorBound(k, points));
        std::fflush(stdout);
    }
    return 0;
}
