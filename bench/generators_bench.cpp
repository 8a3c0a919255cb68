#include <benchmark/benchmark.h>

#include "generators/generators.h"

namespace {

// One constant to state.range(0) decimal places per iteration.
void runGenerator(benchmark::State& state, char* (*compute)(int places))
{
    const int places = static_cast<int>(state.range(0));
    for (auto _ : state) {
        char* text = compute(places);
        benchmark::DoNotOptimize(text);
        delete[] text;
    }
}

void BM_Pi(benchmark::State& state)
{
    runGenerator(state, computePi);
}

void BM_E(benchmark::State& state)
{
    runGenerator(state, computeE);
}

}  // namespace

// Which method runs at each size follows kPiSplittingPlaces (pi.h) and
// kESplittingPlaces (e.h).
BENCHMARK(BM_Pi)->RangeMultiplier(10)->Range(1000, 1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_E)->RangeMultiplier(10)->Range(1000, 1000000)->Unit(benchmark::kMillisecond);
