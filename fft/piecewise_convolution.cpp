#include "fft/cancellation.h"
#include "fft/fft_engine.h"
#include "fft/schoolbook.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace {

constexpr int kCheckDigits = 1 << 20;  // digits between two looks for a cancel

}  // namespace

// The exact path: the longer operand is cut in two halves, each half times
// the other operand is multiplied (and checked) on its own, and the two
// products are added at their places and carried. Halving shortens the
// transforms until they fit kMaxTransformPoints and their error falls within
// the margin; a piece shorter than kSchoolbookDigits is multiplied digit by
// digit (schoolbook.cpp). The additions of the longest products pass over tens of
// millions of digits: they look for a cancel once a million.
double* FftEngine::convolveInPieces(const double* x, int nx, const double* y, int ny, int& length)
{
    if (nx < ny) {
        std::swap(x, y);
        std::swap(nx, ny);
    }
    if (ny < kSchoolbookDigits) {
        return schoolbookProduct(x, nx, y, ny, length);
    }
    const int count = nx + ny;
    std::unique_ptr<double[]> owned(new double[count]);
    double* out = owned.get();
    for (int start = 0; start < count; start += kCheckDigits) {
        throwIfCancelled();
        std::fill(out + start, out + std::min(count, start + kCheckDigits), 0.0);
    }
    const int half = nx / 2;
    const int pieceEnd[2] = {half + ny, count};  // where each piece's product ends in out
    const int pieceStart[2] = {0, half};
    const int pieceLength[2] = {half, nx - half};
    for (int p = 0; p < 2; ++p) {
        int digitCount = 0;
        const std::unique_ptr<double[]> digits(product(x + pieceStart[p], pieceLength[p], y, ny, false, digitCount));
        for (int k = 0; k < digitCount; ++k) {
            if (k % kCheckDigits == 0) {
                throwIfCancelled();
            }
            out[pieceEnd[p] - digitCount + k] += digits[k];
        }
    }
    throwIfCancelled();
    return carriedDigits(owned.release(), count, length);
}
