// One workload of the engine, timed inside its process: tools/bench-revisions.sh
// compiles each side's own copy of this program against that side's engine, so the
// workloads keep their names and their work while the interface changes.
//
//   engine_workload WORKLOAD N RUNS
//
// Freed memory stays in the heap, as the Windows program keeps its blocks. One untimed
// warm-up run, then RUNS timed runs; prints the median run in seconds as wall-clock
// time and as the process's CPU time (on a shared machine another process's load
// stretches the wall clock more than the CPU time).
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "generators/generators.h"
#include "number/big_number.h"

namespace {

// `count` seeded digits, the first not 0, with a point after `pointAfter` of them
// when that falls inside.
BigNumber seededNumber(int count, unsigned seed, int pointAfter)
{
    std::mt19937 source(seed);
    std::string text(1, static_cast<char>('1' + source() % 9));
    while (static_cast<int>(text.size()) < count)
        text += static_cast<char>('0' + source() % 10);
    if (pointAfter > 0 && pointAfter < count)
        text.insert(static_cast<std::size_t>(pointAfter), ".");
    return BigNumber(text.c_str());
}

// The Data window's statistics: `count` values of 100 digits, 50 behind the point,
// signs alternating, at precision 1024.
std::function<void()> statistic(const std::string& name, int count)
{
    std::vector<BigNumber> values;
    for (int i = 0; i < count; ++i) {
        values.push_back(seededNumber(100, 10u + static_cast<unsigned>(i), 50));
        values.back().negative = i % 2;
    }
    if (name == "sum") return [values, count] { BigNumber result = sum(values.data(), count); };
    if (name == "average") return [values, count] { BigNumber result = average(values.data(), count); };
    return [values, count] { BigNumber result = standardDeviation(values.data(), count, 1024); };
}

// The workload of that name at N digits (precision N), or nothing for an unknown name.
std::function<void()> workload(const std::string& name, int n)
{
    const BigNumber a = seededNumber(n, 1, 0);
    const BigNumber b = seededNumber(n, 2, 0);
    const BigNumber c = seededNumber(n, 3, n / 2);  // its digits overlap a's in part
    const BigNumber two(2), three(3), seven(7), big(n);
    if (name == "times") return [=] { BigNumber r = a.times(b); };
    if (name == "square") return [=] { BigNumber r = a.square(); };
    if (name == "plus") return [=] { BigNumber r = a.plus(c); };
    if (name == "minus") return [=] { BigNumber r = a.minus(c); };
    if (name == "factorial") return [=] { BigNumber r = big.factorial(); };
    if (name == "pow3") return [=] { BigNumber r = three.integerPower(n, n); };
    if (name == "recip7") return [=] { BigNumber r = seven.reciprocal(n); };
    if (name == "quotient") return [=] { BigNumber r = a.dividedBy(b, n); };
    if (name == "sqrt2") return [=] { BigNumber r = two.squareRoot(n); };
    if (name == "cbrt2") return [=] { BigNumber r = two.nthRoot(3, n); };
    if (name == "pi") return [n] { delete[] computePi(n); };
    if (name == "e") return [n] { delete[] computeE(n); };
    if (name == "sum" || name == "average" || name == "stddev") return statistic(name, n);
    return nullptr;
}

double cpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: engine_workload WORKLOAD N RUNS\n");
        return 2;
    }
    mallopt(M_MMAP_MAX, 0);
    mallopt(M_TRIM_THRESHOLD, -1);
    const std::function<void()> run = workload(argv[1], std::atoi(argv[2]));
    if (!run) {
        std::fprintf(stderr, "unknown workload %s\n", argv[1]);
        return 2;
    }
    run();  // warm-up
    std::vector<double> wall, cpu;
    for (int i = 0; i < std::atoi(argv[3]); ++i) {
        const double cpuStart = cpuSeconds();
        const auto start = std::chrono::steady_clock::now();
        run();
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        wall.push_back(elapsed.count());
        cpu.push_back(cpuSeconds() - cpuStart);
    }
    std::printf("%.6f %.6f\n", median(wall), median(cpu));
    return 0;
}
