#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "core/ComputeStringFloat.h"
#include "core/ComputeStringInt.h"
#include "core/NumberTool.h"

namespace gb {
namespace {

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

BENCHMARK(BM_Add)->Arg(10)->Arg(100)->Arg(1000);
BENCHMARK(BM_Multiply)->Arg(10)->Arg(100)->Arg(1000);
BENCHMARK(BM_Divide)->Arg(10)->Arg(100)->Arg(1000);
BENCHMARK(BM_FractionScaleAndRatio)->Arg(10)->Arg(100)->Arg(1000);
BENCHMARK(BM_Format)->Arg(10)->Arg(100)->Arg(1000);

}  // namespace
}  // namespace gb
