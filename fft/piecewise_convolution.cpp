#include "fft/carry.h"
#include "fft/fft_engine.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <utility>

namespace {

// Below this many digits in the shorter operand, pieces are multiplied digit
// by digit: exact in doubles (each sum stays below 81 x 64) and cheap.
constexpr int kSchoolbookDigits = 64;  // digits

// out[k] = sum of x[i]*y[l] over i + l = k - 1, out[0] = 0: the product's
// sums, each an integer far below 2^53, so the doubles are exact.
void schoolbook(const double* x, int nx, const double* y, int ny, double* out)
{
    for (int i = 0; i < nx; ++i) {
        for (int l = 0; l < ny; ++l) {
            out[i + l + 1] += x[i] * y[l];
        }
    }
}

// The digits from the first nonzero one (one 0 if there is none) in an array
// of their own size, which the caller owns.
double* withoutLeadingZeros(std::unique_ptr<double[]> digits, int count, int& length)
{
    int lead = 0;
    while (lead < count - 1 && digits[lead] == 0.0) {
        ++lead;
    }
    length = count - lead;
    if (lead == 0) {
        return digits.release();
    }
    double* kept = new double[length];
    std::memcpy(kept, digits.get() + lead, sizeof(double) * length);
    return kept;
}

}  // namespace

// The exact path: the longer operand is cut in two halves, each half times
// the other operand is multiplied (and checked) on its own, and the two
// products are added at their places and carried. Halving shortens the
// transforms until they fit kMaxTransformPoints and their error falls within
// the margin; a piece shorter than kSchoolbookDigits is multiplied digit by
// digit. The arrays are held by owners of their own, so a cancel or a failed
// allocation in a piece's product releases them.
double* FftEngine::convolveInPieces(const double* x, int nx, const double* y, int ny, int& length)
{
    if (nx < ny) {
        std::swap(x, y);
        std::swap(nx, ny);
    }
    const int count = nx + ny;
    std::unique_ptr<double[]> owned(new double[count]);
    double* out = owned.get();
    std::fill(out, out + count, 0.0);
    if (ny < kSchoolbookDigits) {
        schoolbook(x, nx, y, ny, out);
    } else {
        const int half = nx / 2;
        const int pieceEnd[2] = {half + ny, count};  // where each piece's product ends in out
        const int pieceStart[2] = {0, half};
        const int pieceLength[2] = {half, nx - half};
        for (int p = 0; p < 2; ++p) {
            int digitCount = 0;
            const std::unique_ptr<double[]> digits(
                product(x + pieceStart[p], pieceLength[p], y, ny, false, digitCount));
            for (int k = 0; k < digitCount; ++k) {
                out[pieceEnd[p] - digitCount + k] += digits[k];
            }
        }
    }
    carryInBase<10>([out, count](int m) -> double& { return out[count - 1 - m]; }, count);
    return withoutLeadingZeros(std::move(owned), count, length);
}
