/*
 * Measures addition and multiplication of idle numbers over the same list of random operands. Each
 * operation is applied to neighbouring operands, then judged by its time per pair and by the
 * allocations of a whole pass.
 */
#include "benchmarks/Budget.h"
#include "modules/idle_number/IdleNumber.h"

#include <benchmark/benchmark.h>
#include <random>
#include <vector>

namespace {

using Zavrinto::Modules::IdleNumber;

constexpr int Pairs = 1000;
constexpr double BudgetNanoseconds = 15;

/// From pocket money to the late game, so that most pairs need aligning or normalising.
std::vector<IdleNumber> MakeOperands()
{
    // The fixed seed gives both operations, and repeated runs with the same library, the same
    // operands.
    std::mt19937 random(1);
    std::uniform_real_distribution<double> value(1, 1000);
    std::uniform_int_distribution<int> magnitude(0, 20);
    std::vector<IdleNumber> operands;
    // One operand more than there are pairs, because pair 999 reads operands 999 and 1000.
    for (int i = 0; i <= Pairs; ++i)
        operands.push_back(IdleNumber::FromMagnitude(value(random), magnitude(random)));
    return operands;
}

void Measure(const std::string& name, auto operation)
{
    const std::vector<IdleNumber> operands = MakeOperands();
    const std::function<void()> allPairs = [&] {
        for (int i = 0; i < Pairs; ++i) {
            IdleNumber result = operation(operands[i], operands[i + 1]);
            // Without this the optimiser could drop the unused result and the arithmetic with it.
            benchmark::DoNotOptimize(result);
        }
    };
    Bench::AtMost(name, Bench::NanosecondsPerCall(allPairs) / Pairs, BudgetNanoseconds, "ns");
    Bench::AtMost(name + ", allocations", static_cast<double>(Bench::CountAllocations(allPairs)), 0, "");
}

} // namespace

KESTRO_BENCHMARK(IdleNumberArithmetic)
{
    Measure("Idle-number addition", std::plus());
    Measure("Idle-number multiplication", std::multiplies());
}
