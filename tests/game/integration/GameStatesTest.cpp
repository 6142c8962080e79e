/*
 * Builds a small state chart from injected states and checks that one message moves it by one
 * transition, even though the state completes itself twice. An outer state nests two loading
 * states in sequence, both waiting for the same message type. One publication must finish the
 * first and leave the second waiting.
 */
#include "engine/core/Exceptions.h"
#include "game/integration/state_chart/StateChartHelper.h"
#include "game/integration/state_chart/StateFactory.h"
#include "tests/zavcore/support/CoreTest.h"
#include "zavcore/state_chart/StateChartFactory.h"
#include "zavcore/state_chart/impl/StateChartHandler.h"

namespace Zavrinto::Game {

namespace {

using namespace Core;

struct Loaded : IMessage {};

struct LoadState : AActivityStateChartState {
    explicit LoadState(IMessageHubService& hub) : Hub(hub) {}

    void OnDoActivity() override
    {
        Hub.Subscribe<Loaded>(this, [this] {
            Complete();
            // The repeat has to be ignored. If it counted for Second, the chart would run on to
            // Final.
            Complete();
        });
    }

    // The callback holds this state, so its subscription must end when the state is left.
    void OnExit() override { Hub.UnsubscribeAll(this); }

    IMessageHubService& Hub;
};

struct TwoLoadsState : ANestedStateChartState {
    void SetupStateChart(IStateChartEditor& editor) override
    {
        // Both states have the same type, so explicit names are needed to tell them apart.
        auto& first = StateChartHelper::AddState(Factory->Create<LoadState>(), editor, "First");
        auto& second = StateChartHelper::AddState(Factory->Create<LoadState>(), editor, "Second");
        editor.Initial().Transition().Target(first);
        first.Transition().Target(second);
        second.Transition().Target(editor.Final());
    }

    Engine::Inject<StateFactory> Factory;
};

using GameStatesTest = Testing::CoreTest;

TEST_F(GameStatesTest, InjectedStatesCompleteOncePerActivation)
{
    Context().Bind<StateFactory>();
    auto& factory = Context().Resolve<StateFactory>();
    // This state was created but never activated, and completing is allowed only during an
    // activation.
    EXPECT_THROW(factory.Create<LoadState>()->Complete(), Engine::InvalidOperationException);
    const auto chart = StateChartFactory::Create("Boot", [&](IStateChartEditor& editor) {
        editor.Initial().Transition().Target(StateChartHelper::AddState(factory.Create<TwoLoadsState>(), editor));
    });
    chart->Start();
    Hub().Publish(Loaded{});
    // The nested state and the active state inside it are both listed, the outer one first.
    EXPECT_EQ(chart->Handler().GetTriggerableStatesAsString(),
              "Boot~Zavrinto.Game.TwoLoadsState, Boot~StateChartHelper~Second");
}

} // namespace

} // namespace Zavrinto::Game
