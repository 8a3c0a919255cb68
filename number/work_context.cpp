#include "number/work_context.h"

#include "fft/fft_engine.h"

// Measured natively, products of two numbers of 125 000 to 8 000 000 digits: the time
// about doubles with the transform's points, a little more at each doubling, and
// changes little between lengths that take the same points.
long long productWork(double digits)
{
    const double points = static_cast<double>(transformPoints(static_cast<long long>(digits)));
    return static_cast<long long>(points * std::log2(2 * points));
}
