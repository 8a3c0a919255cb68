#include "fft/fft_engine.h"

#include <algorithm>

namespace {

// Below this many digits in the shorter operand, pieces are multiplied digit
// by digit: exact in doubles (each sum stays below 81 x 64) and cheap.
constexpr int kSchoolbookDigits = 64;  // digits

// out[k] = sum of x[i]*y[l] over i + l = k - 1, out[0] = 0; every product
// and partial sum is an integer far below 2^53, so the doubles are exact.
void schoolbook(const double* x, int nx, const double* y, int ny, double* out)
{
    std::fill(out, out + nx + ny, 0.0);
    for (int i = 0; i < nx; ++i) {
        for (int l = 0; l < ny; ++l) {
            out[i + l + 1] += x[i] * y[l];
        }
    }
}

}  // namespace

// The exact path: the longer operand is cut in two halves, each half times
// the other operand is convolved (and checked) on its own, and the two sets
// of sums are added at their offsets. Halving shortens the transforms until
// they fit kMaxTransformPoints and their error falls within the margin; a
// piece shorter than kSchoolbookDigits is multiplied digit by digit. Every
// sum stays an integer below 81 x min(nx, ny), so the additions are exact.
void FftEngine::convolveInPieces(const double* x, int nx, const double* y, int ny, double* out)
{
    if (nx < ny) {
        std::swap(x, y);
        std::swap(nx, ny);
    }
    if (ny < kSchoolbookDigits) {
        schoolbook(x, nx, y, ny, out);
        return;
    }
    std::fill(out, out + nx + ny, 0.0);
    const int half = nx / 2;
    const int pieceStart[2] = {0, half};
    const int pieceLength[2] = {half, nx - half};
    for (int p = 0; p < 2; ++p) {
        // The piece's sums line up with the whole product's shifted by the
        // number of digits in front of the piece.
        double* sums = convolve(x + pieceStart[p], pieceLength[p], y, ny);
        const int count = pieceLength[p] + ny;
        for (int k = 0; k < count; ++k) {
            out[pieceStart[p] + k] += sums[k];
        }
        delete[] sums;
    }
}
