// One timed workload of Sorvex's engine, the Sorvex side of tools/bench-compare.sh,
// which runs the same workloads with other arbitrary-precision tools.
//
//   sorvex_workload WORKLOAD N RESULT_FILE [OPERAND_FILE ...]
//
// The clock (steady_clock, inside this process) covers the computation and the
// rendering of the result as plain decimal text; reading the operands before and
// writing the text to RESULT_FILE after are outside it. Prints "seconds=<elapsed>",
// then "schedule=<F> of <N>": of the N reciprocals and inverse roots the workload
// asked for, how many the Newton shortcut left to the full schedule.
// The inexact workloads run at precision N.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>
#include <string>

#include "bench/kept_memory.h"
#include "functions/constants.h"
#include "functions/elementary.h"
#include "functions/inverse_tangent.h"
#include "functions/trigonometry.h"
#include "generators/generators.h"
#include "number/big_number.h"
#include "number/integer_division.h"
#include "number/integer_gcd.h"
#include "number/newton_shortcut.h"
#include "number/power_mod.h"
#include "number/prime_test.h"
#include "number/settings.h"

namespace {

using Clock = std::chrono::steady_clock;

// What a workload gets: its size, its operands (as many as it takes) and where its
// result goes.
constexpr int kMostOperands = 3;
struct Job {
    int n = 0;
    const char* resultPath = nullptr;
    BigNumber a;
    BigNumber b;
    BigNumber c;
};

// Stops the clock first, then writes the result text and the elapsed time.
void finish(const Job& job, Clock::time_point start, const char* text)
{
    const std::chrono::duration<double> elapsed = Clock::now() - start;
    std::FILE* file = std::fopen(job.resultPath, "w");
    if (file == nullptr || std::fputs(text, file) < 0 || std::fclose(file) != 0) {
        std::fprintf(stderr, "cannot write %s\n", job.resultPath);
        std::exit(1);
    }
    const ShortcutTally tally = shortcutTally();
    std::printf("seconds=%.6f\nschedule=%lld of %lld\n", elapsed.count(), tally.fallbacks,
                tally.decided + tally.fallbacks);
}

// A workload whose result is a number: time it together with its rendering.
template <typename Compute>
void timeNumber(const Job& job, Compute compute)
{
    const auto start = Clock::now();
    BigNumber result = compute();
    finish(job, start, result.toText());
}

// A generated constant arrives as text already.
void timeConstant(const Job& job, char* (*compute)(int places))
{
    const auto start = Clock::now();
    const std::unique_ptr<char[]> text(compute(job.n));
    finish(job, start, text.get());
}

void product(const Job& job) { timeNumber(job, [&] { return job.a.times(job.b); }); }
void quotient(const Job& job) { timeNumber(job, [&] { return job.a.dividedBy(job.b, job.n); }); }
void reciprocalOfSeven(const Job& job) { timeNumber(job, [&] { return BigNumber(7).reciprocal(job.n); }); }
void squareRootOfTwo(const Job& job) { timeNumber(job, [&] { return BigNumber(2).squareRoot(job.n); }); }
void cubeRootOfTwo(const Job& job) { timeNumber(job, [&] { return BigNumber(2).nthRoot(3, job.n); }); }
void pi(const Job& job) { timeConstant(job, computePi); }
void e(const Job& job) { timeConstant(job, computeE); }
// a / 10^N: the N-digit operand as an argument below 1.
BigNumber belowOne(const Job& job)
{
    BigNumber x = job.a;
    x.exponent -= job.n;
    return x;
}
void sine(const Job& job) { timeNumber(job, [&] { return ratioOf(Ratio::Sine, belowOne(job), job.n, false); }); }
void arctangent(const Job& job)
{
    timeNumber(job, [&] { return inverseOf(Inverse::Tangent, belowOne(job), job.n, false); });
}
void catalan(const Job& job) { timeNumber(job, [&] { return catalanConstant(job.n); }); }
// The first operand's N digits as d.ddd... for ln and as 0.ddd... for exp.
BigNumber scaledOperand(const BigNumber& a, int exponent)
{
    BigNumber x(a);
    x.exponent = exponent;
    return x;
}

void naturalLogarithm(const Job& job) { timeNumber(job, [&] { return naturalLog(scaledOperand(job.a, 0), job.n); }); }
void exponentialFunction(const Job& job) { timeNumber(job, [&] { return exponential(scaledOperand(job.a, -1), job.n); }); }
void lnOfTwo(const Job& job) { timeNumber(job, [&] { return ln2Constant(job.n); }); }
void eulersGamma(const Job& job) { timeNumber(job, [&] { return eulerGammaConstant(job.n); }); }
void factorial(const Job& job) { timeNumber(job, [&] { return BigNumber(job.n).factorial(); }); }
void powerOfThree(const Job& job) { timeNumber(job, [&] { return BigNumber(3).integerPower(job.n, job.n); }); }
void modulo(const Job& job) { timeNumber(job, [&] { return floorDivision(job.a, job.b).remainder; }); }
void integerQuotient(const Job& job) { timeNumber(job, [&] { return floorDivision(job.a, job.b).quotient; }); }
void gcd(const Job& job) { timeNumber(job, [&] { return greatestCommonDivisor(job.a, job.b); }); }
void powerModuloOf(const Job& job) { timeNumber(job, [&] { return powerModulo(job.a, job.b, job.c); }); }
void primeTest(const Job& job) { timeNumber(job, [&] { return BigNumber(isProbablePrime(job.a) ? 1 : 0); }); }

struct Workload {
    const char* name;
    int operands;  // operand files taken: a, b, c in order
    void (*run)(const Job&);
};

// The names tools/bench-compare.sh uses for every side.
constexpr Workload kWorkloads[] = {
    {"product", 2, product},
    {"quotient", 2, quotient},
    {"recip7", 0, reciprocalOfSeven},
    {"sqrt2", 0, squareRootOfTwo},
    {"cbrt2", 0, cubeRootOfTwo},
    {"pi", 0, pi},
    {"e", 0, e},
    {"factorial", 0, factorial},
    {"pow3", 0, powerOfThree},
    {"mod", 2, modulo},
    {"idiv", 2, integerQuotient},
    {"gcd", 2, gcd},
    {"powmod", 3, powerModuloOf},
    {"isprime", 1, primeTest},
    {"sin", 1, sine},
    {"atan", 1, arctangent},
    {"catalan", 0, catalan},
    {"ln", 1, naturalLogarithm},
    {"exp", 1, exponentialFunction},
    {"ln2", 0, lnOfTwo},
    {"euler", 0, eulersGamma},
};

const Workload* findWorkload(const char* name)
{
    for (const Workload& workload : kWorkloads) {
        if (std::strcmp(workload.name, name) == 0) {
            return &workload;
        }
    }
    return nullptr;
}

// An operand file holds one number as decimal text; surrounding white space is ignored.
bool readOperand(const char* path, BigNumber& operand)
{
    std::ifstream file(path);
    std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    const std::size_t last = text.find_last_not_of(" \t\r\n");
    if (!file || first == std::string::npos) {
        return false;
    }
    text = text.substr(first, last - first + 1);
    if (!isNumberText(text.c_str())) {
        return false;
    }
    operand.assign(BigNumber(text.c_str()));
    return true;
}

int usage()
{
    std::fprintf(stderr, "usage: sorvex_workload WORKLOAD N RESULT_FILE [OPERAND_FILE ...]\n"
                         "workloads (operand files):");
    for (const Workload& workload : kWorkloads) {
        std::fprintf(stderr, " %s (%d)", workload.name, workload.operands);
    }
    std::fprintf(stderr, "\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 4) {
        return usage();
    }
    const Workload* workload = findWorkload(argv[1]);
    char* end = nullptr;
    const long n = std::strtol(argv[2], &end, 10);
    const bool sizeValid = *end == '\0' && n >= 1 && n <= std::numeric_limits<int>::max();
    if (workload == nullptr || !sizeValid || argc != 4 + workload->operands) {
        return usage();
    }

    Job job;
    job.n = static_cast<int>(n);
    job.resultPath = argv[3];
    BigNumber* operands[kMostOperands] = {&job.a, &job.b, &job.c};
    for (int i = 0; i < workload->operands; ++i) {
        if (!readOperand(argv[4 + i], *operands[i])) {
            std::fprintf(stderr, "cannot read the operand %s\n", argv[4 + i]);
            return 1;
        }
    }
    keepFreedMemory();
    // Every digit of every result in plain form: no result here comes near this many digits.
    g_displayDigits = std::numeric_limits<int>::max();
    g_scientific = 0;
    workload->run(job);
    return 0;
}
