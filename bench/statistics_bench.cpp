// The statistics of the Data window over 1000 values of 100 digits each, 50 of them
// behind the point, at the default precision. Medians:
//
//     build/native/bench/statistics_bench --benchmark_repetitions=9 --benchmark_report_aggregates_only=true

#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "number/big_number.h"

namespace {

constexpr int kValues = 1000;
constexpr int kDigits = 100;  // digits of each value
// A fixed seed gives every run and every benchmark the same 1000 values.
constexpr unsigned kSeed = 2024;

std::vector<BigNumber> randomValues()
{
    std::mt19937 random(kSeed);
    std::uniform_int_distribution<int> digit(0, 9);
    std::vector<BigNumber> values(kValues);
    for (BigNumber& value : values) {
        // One raw draw picks the sign, so about half of the values are negative.
        std::string text = random() % 2 ? "-" : "";
        for (int i = 0; i < kDigits; ++i) {
            // The first digit is 1 + digit % 9, from 1 to 9, so no value has a leading zero.
            text += static_cast<char>('0' + (i == 0 ? 1 + digit(random) % 9 : digit(random)));
            // The point goes after index 49 (kDigits / 2 - 1), leaving 50 digits before it and 50
            // after.
            if (i == kDigits / 2 - 1)
                text += '.';
        }
        value = BigNumber(text.c_str());
    }
    return values;
}

// Fixing the precision at 1024 gives standardDeviation the two-argument shape that
// statisticBench's template parameter requires.
BigNumber deviationAt1024(const BigNumber* values, int count)
{
    return standardDeviation(values, count, 1024);
}

template <BigNumber (*statistic)(const BigNumber*, int)>
void statisticBench(benchmark::State& state)
{
    // The values are built before the timed loop, so only the statistic is measured.
    const std::vector<BigNumber> values = randomValues();
    for (auto _ : state) {
        BigNumber result = statistic(values.data(), kValues);
        benchmark::DoNotOptimize(result.digits);
    }
}

}  // namespace

BENCHMARK_TEMPLATE(statisticBench, sum)->Name("sum/1000x100digits")->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(statisticBench, average)->Name("average/1000x100digits")->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(statisticBench, deviationAt1024)
    ->Name("standardDeviation/1000x100digits")
    ->Unit(benchmark::kMillisecond);
