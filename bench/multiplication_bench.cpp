// Products, squares and products by a machine int of random numbers of 10^3
// to 10^6 digits.

#include <benchmark/benchmark.h>

#include <random>

#include "number/big_number.h"

namespace {

constexpr unsigned kSeed = 12345;

// A random number of `count` digits, the first and last nonzero.
BigNumber randomOperand(int count, std::mt19937& random)
{
    std::uniform_int_distribution<int> digit(0, 9);
    BigNumber number;
    delete[] number.digits;
    number.digits = new double[count];
    for (int i = 0; i < count; ++i) {
        number.digits[i] = digit(random);
    }
    number.digits[0] = 7.0;
    number.digits[count - 1] = 3.0;
    number.length = count;
    number.exponent = count / 2;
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

}  // namespace

BENCHMARK(timesBench)->RangeMultiplier(10)->Range(1000, 1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(squareBench)->RangeMultiplier(10)->Range(1000, 1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(multiplyByIntBench)->RangeMultiplier(10)->Range(1000, 1000000)->Unit(benchmark::kMillisecond);
