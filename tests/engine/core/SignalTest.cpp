/*
 * Checks who is called when a signal is emitted, including when listeners change or destroy the
 * signal during delivery.
 */
#include "engine/core/Signal.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

struct Counter : Owner {
    void Add(int amount) { Total += amount; }
    void AddOne() { ++Total; }
    int Total = 0;
};

TEST(Signal, CallsEachMethodOnceUntilItIsRemovedOrItsOwnerDies)
{
    Signal<int> signal;
    Counter counter;
    auto mortal = std::make_unique<Counter>();
    signal.Add(&counter, &Counter::Add);
    signal.Add(&counter, &Counter::Add);
    signal.Add(&counter, &Counter::AddOne);
    // The signal must drop this listener with its owner; calling it would fail the test.
    signal.Add(mortal.get(), [] { FAIL(); });
    mortal.reset();

    signal.Emit(10);
    // Add runs once although added twice, so the total is 10 + 1.
    EXPECT_EQ(counter.Total, 11);
    signal.Remove(&counter, &Counter::Add);
    signal.Emit(10);
    EXPECT_EQ(counter.Total, 12);
}

TEST(Signal, ToleratesChangesAndItsOwnDestructionDuringDelivery)
{
    auto signal = std::make_unique<Signal<>>();
    Owner owner;
    std::string calls;
    // Declared ahead of the first listener, which captures it by reference and reads it only on
    // delivery.
    Signal<>::Listener second;
    const auto first = signal->Add(&owner, [&] {
        calls += "first ";
        signal->Remove(second);
        signal->Add(&owner, [&] {
            // The closure still writes to calls after this, so it has to survive the signal that
            // held it, and delivery must stop before the next listener.
            signal.reset();
            calls += "late ";
        });
    });
    second = signal->Add(&owner, [&] { calls += "second "; });

    signal->Emit();
    EXPECT_EQ(calls, "first ");
    signal->Remove(first);
    signal->Add(&owner, [&] { calls += "after the end"; });
    signal->Emit();
    EXPECT_EQ(calls, "first late ");
}

} // namespace
} // namespace Engine
