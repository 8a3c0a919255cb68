#include "fft/schoolbook.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <utility>

#include "fft/cancellation.h"
#include "fft/carry.h"

namespace {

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
    // A copy of up to 50 million digits looks for a cancel once a million.
    constexpr int kCopyDigits = 1 << 20;
    std::unique_ptr<double[]> kept(new double[length]);
    for (int start = 0; start < length; start += kCopyDigits) {
        throwIfCancelled();
        const int copied = std::min(kCopyDigits, length - start);
        std::memcpy(kept.get() + start, digits.get() + lead + start, sizeof(double) * static_cast<std::size_t>(copied));
    }
    return kept.release();
}

}  // namespace

double* carriedDigits(double* sums, int count, int& length)
{
    std::unique_ptr<double[]> owned(sums);
    carryInBase<10>([sums, count](int m) -> double& { return sums[count - 1 - m]; }, count);
    throwIfCancelled();
    return withoutLeadingZeros(std::move(owned), count, length);
}

double* schoolbookProduct(const double* x, int nx, const double* y, int ny, int& length)
{
    const int count = nx + ny;
    double* out = new double[count];
    std::fill(out, out + count, 0.0);
    schoolbook(x, nx, y, ny, out);  // throws nothing: out goes straight on to its owner
    return carriedDigits(out, count, length);
}
