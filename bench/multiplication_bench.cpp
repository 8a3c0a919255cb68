// Products, squares and products by a machine int of random numbers of 10^3
// to 10^6 digits; and the two ways of a product of digit arrays side by side,
// digit by digit and by the transform, for the crossover between them.

#include <benchmark/benchmark.h>

#include <random>

#include "fft/schoolbook.h"
#include "number/big_number.h"
#include "number/engine_globals.h"

namespace {

constexpr unsigned kSeed = 12345;

// A random number of `count` digits, the first and last nonzero.
BigNumber randomOperand(int count, std::mt19937& random)
{
    std::uniform_int_distribution<int> digit(0, 9);
    BigNumber number = BigNumber::ofLength(count, count / 2);
    for (int i = 0; i < count; ++i) {
        number.digits[i] = digit(random);
    }
    number.digits[0] = 7.0;
    number.digits[count - 1] = 3.0;
    return number;
}

void timesBench(benchmark::State& state)
{
    std::mt19937 random(kSeed);
    const int count = static_cast<int>(state.range(0));
    const BigNumber a = randomOperand(count, random);
    const BigNumber b = randomOperand(count, random);
    for (auto _ : state) {
        BigNumber product = a.times(b);
        benchmark::DoNotOptimize(product.digits);
    }
}

void squareBench(benchmark::State& state)
{
    std::mt19937 random(kSeed);
    const BigNumber a = randomOperand(static_cast<int>(state.range(0)), random);
    for (auto _ : state) {
        BigNumber product = a.square();
        benchmark::DoNotOptimize(product.digits);
    }
}

// The largest nine-digit factor: the most a factor tree packs into one int.
void multiplyByIntBench(benchmark::State& state)
{
    std::mt19937 random(kSeed);
    const BigNumber a = randomOperand(static_cast<int>(state.range(0)), random);
    for (auto _ : state) {
        BigNumber product(a);
        product.multiplyByInt(999999999);
        benchmark::DoNotOptimize(product.digits);
    }
}

// The product of operands of range(0) and range(1) digits by the way given.
template <bool kDigitByDigit>
void productWayBench(benchmark::State& state)
{
    std::mt19937 random(kSeed);
    const BigNumber a = randomOperand(static_cast<int>(state.range(0)), random);
    const BigNumber b = randomOperand(static_cast<int>(state.range(1)), random);
    for (auto _ : state) {
        int length = 0;
        double* product = kDigitByDigit ? schoolbookProduct(a.digits, a.length, b.digits, b.length, length)
                                        : g_fft.convolve(a.digits, a.length, b.digits, b.length, length);
        benchmark::DoNotOptimize(product);
        delete[] product;
    }
}

void crossoverSizes(benchmark::internal::Benchmark* bench)
{
    for (int shorter : {10, 16, 20, 24, 32, 48, 64}) {
        bench->Args({shorter, shorter});
        bench->Args({shorter, 100000});
    }
}

}  // namespace

BENCHMARK_TEMPLATE(productWayBench, true)->Apply(crossoverSizes)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(productWayBench, false)->Apply(crossoverSizes)->Unit(benchmark::kMicrosecond);
BENCHMARK(timesBench)->RangeMultiplier(10)->Range(1000, 1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(squareBench)->RangeMultiplier(10)->Range(1000, 1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(multiplyByIntBench)->RangeMultiplier(10)->Range(1000, 1000000)->Unit(benchmark::kMillisecond);
