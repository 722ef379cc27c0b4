/*
 * Times big-number arithmetic and label formatting on decimal operands whose digit count is the
 * benchmark's argument. The first group times ComputeStringInt, ComputeStringFloat and NumberTool
 * alone, with operands built before the loop so that parsing is left out. The VsGmp group starts
 * from text in each run: it passes one closure for each side to versusGmp, which times ours in the
 * benchmark loop and then both in alternating batches. Operands come from fixed seeds, so repeated
 * runs work on the same numbers.
 */
#include <benchmark/benchmark.h>
#include <gmpxx.h>
#include <time.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "core/ComputeStringFloat.h"
#include "core/ComputeStringInt.h"
#include "core/NumberTool.h"

namespace gb {
namespace {

// The first digit is drawn from 1 to 9 so that the number really has the requested length: a draw
// of 0 gives '1', 8 gives '9', and 9 wraps to '1' again. A length of 0 still yields one digit.
std::string randomDigits(std::size_t length, unsigned seed) {
    std::mt19937 engine(seed);
    std::uniform_int_distribution<int> digit(0, 9);
    std::string text(1, static_cast<char>('1' + digit(engine) % 9));
    while (text.size() < length) {
        text += static_cast<char>('0' + digit(engine));
    }
    return text;
}

std::size_t digitsArg(const benchmark::State& state) {
    return static_cast<std::size_t>(state.range(0));
}

void BM_Add(benchmark::State& state) {
    const ComputeStringInt a(randomDigits(digitsArg(state), 1));
    const ComputeStringInt b(randomDigits(digitsArg(state), 2));
    for (auto _ : state) {
        benchmark::DoNotOptimize(a + b);
    }
}

void BM_Multiply(benchmark::State& state) {
    const ComputeStringInt a(randomDigits(digitsArg(state), 3));
    const ComputeStringInt b(randomDigits(digitsArg(state), 4));
    for (auto _ : state) {
        benchmark::DoNotOptimize(a * b);
    }
}

// A dividend of the given digits by a divisor of half as many.
void BM_Divide(benchmark::State& state) {
    const ComputeStringInt a(randomDigits(digitsArg(state), 5));
    // Integer halving: 10 digits are divided by 5, 1000 by 500.
    const ComputeStringInt b(randomDigits(digitsArg(state) / 2, 6));
    for (auto _ : state) {
        benchmark::DoNotOptimize(a / b);
    }
}

// A price scaled by a growth factor and a progress ratio, as the merge mode computes them.
void BM_FractionScaleAndRatio(benchmark::State& state) {
    const ComputeStringFloat a(randomDigits(digitsArg(state), 7));
    const ComputeStringFloat b(randomDigits(digitsArg(state), 8));
    for (auto _ : state) {
        // The product is cut to its integer part within the timed work, so the cost of IntPart is
        // included.
        benchmark::DoNotOptimize((a * 1.15f).IntPart());
        benchmark::DoNotOptimize(a / b);
    }
}

void BM_Format(benchmark::State& state) {
    const std::string number = randomDigits(digitsArg(state), 9);
    for (auto _ : state) {
        benchmark::DoNotOptimize(NumberTool::NumFormat(number));
    }
}

// Our text-in/text-out work beside GMP doing the same in one benchmark: the benchmark's own time is ours; the
// counters hold both per-run times, measured alternately after the benchmark loop, and their ratio. The times
// are the thread's processor time, so time the machine spends on other work lands on neither side.
double threadNanos() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e9 + static_cast<double>(now.tv_nsec);
}

// Reads the clock only around the whole batch, which spreads the cost of the two reads over the
// runs. The count must be at least 1, as it is the divisor.
template <class Work>
double nanosPerRun(std::int64_t runs, const Work& work) {
    const double begin = threadNanos();
    for (std::int64_t i = 0; i < runs; ++i) {
        work();
    }
    return (threadNanos() - begin) / static_cast<double>(runs);
}

template <class Ours, class Gmp>
void versusGmp(benchmark::State& state, const Ours& ours, const Gmp& gmp) {
    for (auto _ : state) {
        ours();
    }
    // Fast operations can reach very many iterations; the cap of 1,048,576 runs bounds the extra
    // passes, and the lower bound of 1 keeps the division in nanosPerRun valid.
    constexpr std::int64_t kMaxRuns = 1 << 20;
    const std::int64_t runs = std::clamp<std::int64_t>(state.iterations(), 1, kMaxRuns);
    // Starting from infinity lets the first pass set both times; the smallest of three passes is
    // kept, which drops passes slowed by disturbances.
    double oursNs = std::numeric_limits<double>::infinity();
    double gmpNs = oursNs;
    for (int pass = 0; pass < 3; ++pass) {
        oursNs = std::min(oursNs, nanosPerRun(runs, ours));
        gmpNs = std::min(gmpNs, nanosPerRun(runs, gmp));
    }
    state.counters["ours_ns"] = oursNs;
    state.counters["gmp_ns"] = gmpNs;
    state.counters["ours/gmp"] = oursNs / gmpNs;
}

// GMP's side: both operands parsed from text, the operation, the result written as text.
class GmpTextRoundTrip {
public:
    // A product of two n-digit numbers has at most 2n digits, and the 8 spare bytes cover the sign
    // and the terminator; this needs b to be no longer than a. The size is read from mA because
    // the parameter has already been moved from, so mA must stay declared before mText.
    GmpTextRoundTrip(std::string a, std::string b) : mA(std::move(a)), mB(std::move(b)), mText(2 * mA.size() + 8) {}

    template <class Operation>
    void operator()(const Operation& operation) {
        // The mpz members live across runs, so GMP can reuse their storage instead of allocating
        // it each time.
        mX.set_str(mA, 10);
        mY.set_str(mB, 10);
        operation(mResult.get_mpz_t(), mX.get_mpz_t(), mY.get_mpz_t());
        benchmark::DoNotOptimize(mpz_get_str(mText.data(), 10, mResult.get_mpz_t()));
    }
    // Parses both operands again, as the comparison on our side does; only the sign of the result
    // has meaning.
    int compare() {
        mX.set_str(mA, 10);
        mY.set_str(mB, 10);
        return mpz_cmp(mX.get_mpz_t(), mY.get_mpz_t());
    }

private:
    std::string mA;
    std::string mB;
    mpz_class mX;
    mpz_class mY;
    mpz_class mResult;
    std::vector<char> mText;
};

// Operands of the given digits; the second has `secondShare` of them.
template <class Ours, class Gmp>
void binaryVersusGmp(benchmark::State& state, double secondShare, const Ours& ours, const Gmp& gmpOperation) {
    const std::string a = randomDigits(digitsArg(state), 11);
    // The share is truncated to whole digits: 0.5 of 3000 gives a divisor of 1500.
    const std::string b =
        randomDigits(static_cast<std::size_t>(static_cast<double>(digitsArg(state)) * secondShare), 12);
    GmpTextRoundTrip gmp(a, b);
    versusGmp(
        state, [&] { benchmark::DoNotOptimize(ours(ComputeStringInt(a), ComputeStringInt(b))); },
        [&] { gmp(gmpOperation); });
}

void BM_AddVsGmp(benchmark::State& state) {
    binaryVersusGmp(state, 1, std::plus<>{}, mpz_add);
}

void BM_SubtractVsGmp(benchmark::State& state) {
    binaryVersusGmp(state, 1, std::minus<>{}, mpz_sub);
}

void BM_MultiplyVsGmp(benchmark::State& state) {
    binaryVersusGmp(state, 1, std::multiplies<>{}, mpz_mul);
}

// mpz_tdiv_q yields the quotient alone, truncated toward zero.
void BM_DivideVsGmp(benchmark::State& state) {
    binaryVersusGmp(state, 0.5, std::divides<>{}, mpz_tdiv_q);
}

void BM_CompareVsGmp(benchmark::State& state) {
    const std::string a = randomDigits(digitsArg(state), 13);
    const std::string b = randomDigits(digitsArg(state), 14);
    GmpTextRoundTrip gmp(a, b);
    versusGmp(
        state, [&] { benchmark::DoNotOptimize(ComputeStringInt(a) > ComputeStringInt(b)); },
        [&] { benchmark::DoNotOptimize(gmp.compare()); });
}

// GMP's label: the number parsed, cut to its shown digits by a power of ten, written as text with the point
// and the unit added.
void BM_FormatVsGmp(benchmark::State& state) {
    const std::string number = randomDigits(digitsArg(state), 15);
    const std::size_t length = number.size();
    // Length 20 gives min(15 / 4, 17) * 4 + 4 = 16, so dividing by 10^15 leaves 5 digits, the last
    // of them for after the point. Length 200 hits the limit of 17: power is 72 and 129 digits
    // remain. The subtraction is unsigned, so lengths below 4 must not be used.
    const std::size_t power = length == 4 ? 3 : std::min<std::size_t>((length - 5) / 4, 17) * 4 + 4;
    // Built once outside the timed work, so GMP's side does not pay for the power of ten.
    const mpz_class scale = [&] {
        mpz_class result;
        mpz_ui_pow_ui(result.get_mpz_t(), 10, power - 1);
        return result;
    }();
    mpz_class value;
    mpz_class shown;
    std::vector<char> text(length + 2);
    versusGmp(
        state, [&] { benchmark::DoNotOptimize(NumberTool::NumFormat(number)); },
        [&] {
            value.set_str(number, 10);
            mpz_tdiv_q(shown.get_mpz_t(), value.get_mpz_t(), scale.get_mpz_t());
            mpz_get_str(text.data(), 10, shown.get_mpz_t());
            std::string label(text.data());
            // Puts the point before the last digit: 12345 becomes 1234.5. The unit added next is
            // the same for each length, so this side models the work of a label rather than its
            // exact text.
            label.insert(label.size() - 1, 1, '.');
            label += "万";
            benchmark::DoNotOptimize(label);
        });
}

// Each Arg is a digit count, read back through digitsArg.
BENCHMARK(BM_Add)->Arg(10)->Arg(100)->Arg(1000);
BENCHMARK(BM_Multiply)->Arg(10)->Arg(100)->Arg(1000);
BENCHMARK(BM_Divide)->Arg(10)->Arg(100)->Arg(1000);
BENCHMARK(BM_FractionScaleAndRatio)->Arg(10)->Arg(100)->Arg(1000);
BENCHMARK(BM_Format)->Arg(10)->Arg(100)->Arg(1000);
BENCHMARK(BM_AddVsGmp)->Arg(20)->Arg(60)->Arg(200)->Arg(1000)->Arg(10000);
BENCHMARK(BM_SubtractVsGmp)->Arg(20)->Arg(60)->Arg(200)->Arg(1000)->Arg(10000);
BENCHMARK(BM_CompareVsGmp)->Arg(20)->Arg(60)->Arg(200)->Arg(1000)->Arg(10000);
BENCHMARK(BM_MultiplyVsGmp)->Arg(20)->Arg(60)->Arg(200)->Arg(1000)->Arg(3000)->Arg(10000);
BENCHMARK(BM_DivideVsGmp)->Arg(20)->Arg(60)->Arg(200)->Arg(1000)->Arg(3000)->Arg(10000);
BENCHMARK(BM_FormatVsGmp)->Arg(20)->Arg(60)->Arg(200);

}  // namespace
}  // namespace gb
