#include "zavcore/state_machine/FiniteStateMachine.h"

#include <gtest/gtest.h>

namespace Zavrinto::Core {

namespace {

enum class Door { Closed, Opening, Open, Broken };
enum class Act { Push, Arrive, Kick };

struct FiniteStateMachineTest : testing::Test, Engine::Owner {
    Engine::Callback<> Note(char letter)
    {
        return {this, [this, letter] { trace += letter; }};
    }

    std::string trace;
    FiniteStateMachine<Door, Act> machine;
};

TEST_F(FiniteStateMachineTest, TriggerFromAnActionRunsAtOnce)
{
    machine.AddState(Door::Closed).OnExitAction(Note('x')).AddTransition(Door::Opening, Act::Push, Note('t'));
    machine.AddState(Door::Open).OnEntryAction(Note('e'));
    machine.AddState(Door::Opening).AddTransition(Door::Open, Act::Arrive).OnEntryAction({this, [&] {
                                                                                              machine.ExecuteTrigger(
                                                                                                  Act::Arrive);
                                                                                              trace += '.';
                                                                                          }});
    machine.OnStateTransitionNotPossible.Add(this, [&] { trace += '?'; });
    machine.Finalize(Door::Closed);
    machine.ExecuteTrigger(Act::Push);
    machine.ExecuteTrigger(Act::Push);
    EXPECT_EQ(trace, "xte.?");
    EXPECT_EQ(machine.CurrentState(), Door::Open);
}

TEST_F(FiniteStateMachineTest, AnyStateWinsAndMisuseThrows)
{
    machine.AddState(Door::Closed).AddTransition(Door::Closed, Act::Kick, Note('o'));
    machine.AnyState().AddTransition(Door::Broken, Act::Kick, Note('a'));
    EXPECT_THROW(machine.ExecuteTrigger(Act::Kick), Engine::InvalidOperationException);
    EXPECT_THROW(machine.Finalize(Door::Open), std::invalid_argument);
    machine.Finalize(Door::Closed);
    EXPECT_THROW(machine.AddState(Door::Broken), Engine::InvalidOperationException);

    EXPECT_THROW(machine.ExecuteTrigger(Act::Kick), std::out_of_range);
    EXPECT_EQ(trace, "a");
    EXPECT_EQ(machine.CurrentState(), Door::Closed);
    machine.Dispose();
    EXPECT_THROW(machine.AnyState().AddTransition(Door::Open, Act::Kick), std::invalid_argument);
}

} // namespace

} // namespace Zavrinto::Core
