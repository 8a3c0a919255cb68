// Parsing and rendering a number of 10^6 digits, every digit shown.

#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "number/big_number.h"
#include "number/settings.h"

namespace {

constexpr int kDigits = 1000000;  // digits
constexpr unsigned kSeed = 12345;

// A typed-looking number: kDigits digits with a point in the middle.
std::string randomText()
{
    std::mt19937 random(kSeed);
    std::uniform_int_distribution<int> digit(0, 9);
    std::string text(kDigits + 1, '0');
    for (char& c : text) {
        c = static_cast<char>('0' + digit(random));
    }
    text[0] = '7';
    text[kDigits] = '3';
    text[kDigits / 2] = '.';
    return text;
}

void parseBench(benchmark::State& state)
{
    const std::string text = randomText();
    for (auto _ : state) {
        BigNumber number(text.c_str());
        benchmark::DoNotOptimize(number.digits);
    }
}

void renderBench(benchmark::State& state)
{
    BigNumber number(randomText().c_str());
    g_displayDigits = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(number.toText());
    }
    g_displayDigits = 25;
}

}  // namespace

BENCHMARK(parseBench)->Unit(benchmark::kMillisecond);
BENCHMARK(renderBench)->Unit(benchmark::kMillisecond);
