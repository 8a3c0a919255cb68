/*
 * Times BigNumber operations that stop at a chosen precision: the reciprocal of 7, the quotient of
 * two N-digit numbers, and the square and cube roots of 2, each at 1000, 10000 and 100000 digits.
 * It also times two exact operations, factorial and a power of three, at fixed arguments.
 * atPrecision sets the global g_precision from the benchmark argument before timing, and the
 * lambdas ask effectivePrecision() for the precision they pass.
 */
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "number/big_number.h"
#include "number/settings.h"

namespace {

// An N-digit number of seeded random digits, the first nonzero.
BigNumber randomDigits(int count, unsigned seed)
{
    // A fixed seed repeats the same digits on every run, and the different seeds (1 and 2) give
    // the dividend and divisor different digits.
    std::mt19937 source(seed);
    std::uniform_int_distribution<int> digit(0, 9);
    // digit % 9 maps 0..9 onto 0..8, so the first character is '1' to '9' and never '0'; a draw of
    // 0 and a draw of 9 both give '1'.
    std::string text(1, static_cast<char>('1' + digit(source) % 9));
    for (int i = 1; i < count; ++i) {
        text += static_cast<char>('0' + digit(source));
    }
    return BigNumber(text.c_str());
}

// One operation at g_precision = state.range(0) per iteration.
template <typename Operation>
void atPrecision(benchmark::State& state, Operation operation)
{
    g_precision = static_cast<int>(state.range(0));
    for (auto _ : state) {
        BigNumber result = operation();
        // DoNotOptimize on the digits keeps the compiler from dropping the unused result.
        benchmark::DoNotOptimize(result.digits);
    }
    // Setting 1024 afterwards stops a precision set here from carrying into benchmarks that set
    // none, such as BM_PowerOfThree.
    g_precision = 1024;
}

void BM_ReciprocalOfSeven(benchmark::State& state)
{
    const BigNumber seven(7);
    atPrecision(state, [&] { return seven.reciprocal(effectivePrecision()); });
}

void BM_QuotientOfNDigitNumbers(benchmark::State& state)
{
    // The operand length follows the precision argument, so at 10000 two 10000-digit numbers are
    // divided to that precision.
    const int digits = static_cast<int>(state.range(0));
    const BigNumber dividend = randomDigits(digits, 1);
    const BigNumber divisor = randomDigits(digits, 2);
    atPrecision(state, [&] { return dividend.dividedBy(divisor, effectivePrecision()); });
}

void BM_SquareRootOfTwo(benchmark::State& state)
{
    const BigNumber two(2);
    atPrecision(state, [&] { return two.squareRoot(effectivePrecision()); });
}

void BM_CubeRootOfTwo(benchmark::State& state)
{
    const BigNumber two(2);
    atPrecision(state, [&] { return two.nthRoot(3, effectivePrecision()); });
}

// Exact: g_precision plays no part.
void BM_Factorial(benchmark::State& state)
{
    const BigNumber n(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        BigNumber result = n.factorial();
        benchmark::DoNotOptimize(result.digits);
    }
}

void BM_PowerOfThree(benchmark::State& state)
{
    const BigNumber three(3);
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        BigNumber result = three.integerPower(n, effectivePrecision());
        benchmark::DoNotOptimize(result.digits);
    }
}

}  // namespace

// A multiplier of 10 over 1000..100000 gives the arguments 1000, 10000 and 100000.
BENCHMARK(BM_ReciprocalOfSeven)->RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QuotientOfNDigitNumbers)->RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SquareRootOfTwo)->RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CubeRootOfTwo)->RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Factorial)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PowerOfThree)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
