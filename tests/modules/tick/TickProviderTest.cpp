/*
 * Checks the order in which subscribers run, the time they are handed, and that a pass withstands
 * changes and exceptions. Callbacks made by Note append a letter to one shared string, which thus
 * records who ran and when. The separate sub-frame timer is tested on its own.
 */
#include "modules/tick/TickProvider.h"
#include "modules/tick/SubFrameTickTimer.h"
#include "tests/engine/support/TestEngine.h"

#include <gmock/gmock.h>

namespace Testing {

namespace {

using namespace Zavrinto::Modules;
using enum TriggerType;
using testing::ElementsAre;
using testing::FloatNear;

class TickProviderTest : public EngineTest {
protected:
    TickCallback Note(char mark)
    {
        return {this, [this, mark] { calls += mark; }};
    }

    TickProvider ticks;
    std::string calls;
};

TEST_F(TickProviderTest, ListsRunInAFixedOrderAndEachNewestFirst)
{
    // Subscribed in the reverse of the expected order. The second subscription of the same
    // callback to the same list adds no second call.
    const TickCallback twice = Note('c');
    ticks.Subscribe(Note('f'), OncePerSecondGameTime);
    ticks.Subscribe(Note('e'), OncePer200MsGameTime);
    ticks.Subscribe(Note('d'), OncePerFrameGameTime);
    ticks.Subscribe(twice, OncePerFrameGameTime);
    ticks.Subscribe(twice, OncePerFrameGameTime);
    ticks.Subscribe(Note('b'), OncePerFrameRealTime);
    ticks.Subscribe(Note('a'), OncePerSecondRealTime);
    ticks.Tick(1, 1);
    EXPECT_EQ(calls, "abcdef");
    EXPECT_THROW(ticks.Subscribe(twice, TriggerType(5)), std::out_of_range);
}

TEST_F(TickProviderTest, IntervalsPassTheWholeTimeAndDropTheExcess)
{
    std::vector<float> deltas;
    ticks.Subscribe({this, [&](float delta) { deltas.push_back(delta); }}, OncePerSecondGameTime);
    // The fourth frame brings the sum to 1.2, which is passed on whole, and counting restarts from
    // 0. Were the extra 0.2 kept, the next call would come at the seventh frame instead of the
    // eighth.
    for (int frame = 0; frame < 11; ++frame)
        ticks.Tick(0, 0.3f);
    EXPECT_THAT(deltas, ElementsAre(FloatNear(1.2f, 1e-5f), FloatNear(1.2f, 1e-5f)));
}

TEST_F(TickProviderTest, ChangesAndFailuresDuringAPassDisturbNobodyElse)
{
    const std::vector removed{Note('x'), Note('y')};
    const TickCallback added = Note('n');
    const auto meddle = [&] {
        for (const TickCallback& callback : removed)
            ticks.Unsubscribe(callback, OncePerFrameGameTime);
        ticks.Subscribe(added, OncePerFrameGameTime);
        throw std::runtime_error("broken");
    };
    // Newest first, the first pass runs a, then Meddle, which removes y and x before their turn,
    // then b. The added n waits for the second pass and leads it, giving "ab" and "nab".
    for (const TickCallback& callback : {removed[0], Note('b'), removed[1], {this, meddle, "Meddle"}, Note('a')})
        ticks.Subscribe(callback, OncePerFrameGameTime);
    ticks.Tick(0, 0);
    ticks.Tick(0, 0);
    EXPECT_EQ(calls, "abnab");
    const auto isTheReport = testing::EndsWith("::Meddle at OncePerFrameGameTime.\nException is: broken");
    EXPECT_THAT(TakeErrors(), ElementsAre(isTheReport, isTheReport));
}

TEST_F(TickProviderTest, SubFrameTimerKeepsTheUnfinishedPeriod)
{
    SubFrameTickTimer timer;
    timer.Initialize();
    timer.SetFrequency(4);
    timer.AdvanceTime(0.6f);
    // Four per second is a period of 0.25, so 0.6 holds two, which began 0.6 and 0.35 ago. The
    // remaining 0.1 joins the next 0.2, and one period began 0.3 ago.
    EXPECT_THAT(timer.Tick(), ElementsAre(FloatNear(-0.6f, 1e-5f), FloatNear(-0.35f, 1e-5f)));
    timer.AdvanceTime(0.2f);
    EXPECT_THAT(timer.Tick(), ElementsAre(FloatNear(-0.3f, 1e-5f)));
}

} // namespace

} // namespace Testing
