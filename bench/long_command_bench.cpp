// The long commands' work at a precision of a million digits, one run per iteration:
// tools/bench-checks.sh times it with this engine and with an earlier one in turns.
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "number/big_number.h"
#include "number/settings.h"

namespace {

constexpr int kDigits = 1000000;

BigNumber randomDigits(int count, unsigned seed)
{
    std::mt19937 source(seed);
    std::string text(1, static_cast<char>('1' + source() % 9));
    while (static_cast<int>(text.size()) < count)
        text += static_cast<char>('0' + source() % 10);
    return BigNumber(text.c_str());
}

template <typename Operation>
void atMillionDigits(benchmark::State& state, Operation operation)
{
    g_precision = kDigits;
    for (auto _ : state) {
        BigNumber result = operation();
        benchmark::DoNotOptimize(result.digits);
    }
    g_precision = 1024;
}

void BM_SquareRootOfTwo(benchmark::State& state)
{
    const BigNumber two(2);
    atMillionDigits(state, [&] { return two.squareRoot(); });
}

void BM_QuotientOfMillionDigitNumbers(benchmark::State& state)
{
    const BigNumber dividend = randomDigits(kDigits, 1);
    const BigNumber divisor = randomDigits(kDigits, 2);
    atMillionDigits(state, [&] { return dividend.dividedBy(divisor); });
}

}  // namespace

BENCHMARK(BM_SquareRootOfTwo)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QuotientOfMillionDigitNumbers)->Iterations(1)->Unit(benchmark::kMillisecond);
