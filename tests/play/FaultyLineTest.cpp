#include "engine/runtime/Runtime.h"
#include "tests/play/support/FaultyProxy.h"
#include "tests/play/support/TownOnRecord.h"

#include <chrono>
#include <cstdlib>
#include <fmt/ranges.h>
#include <random>

namespace Testing {
namespace {

using namespace Engine;

/// How many actions a player makes over the faulty line; KESTRO_FAULTY_ACTIONS asks for more.
int Actions()
{
    const char* wanted = std::getenv("KESTRO_FAULTY_ACTIONS");
    return wanted ? std::max(1, std::atoi(wanted)) : 60;
}

/// Outlives the game, which may still dial it while it ends.
struct WithFaultyProxy {
    FaultyProxy _proxy{5};
};

class FaultyLineTest : public WithFaultyProxy, public TownOnRecordTest {
protected:
    FaultyLineTest()
    {
        Relay = [this](std::uint16_t serverPort) {
            _proxy.SetTarget(serverPort);
            return _proxy.Port();
        };
    }

    /// What a player does about a broken line: the alert's button, and a new start when the game has quit.
    void Answer()
    {
        if (Runtime().IsQuitRequested())
            Restart();
        TapNow("AlertPopup/Ok");
    }

    /// Until the game is in its quarter, has nothing left to send and asks nothing of the player.
    bool IsSettled()
    {
        return IsInQuarter() && !IsShown("AlertPopup") && !IsShown("InvisibleInputBlocker") &&
               !IsShown("LoadingSpinner") && Unacknowledged() == 0;
    }
};

TEST_F(FaultyLineTest, PlayEndsInTheStateTheServerHoldsWithNoBlockerLeft)
{
    StartWithCafeAndMoney();

    _proxy.SetFaultRate(35);
    std::mt19937 random(5);
    for (int action = 0, actions = Actions(); action < actions; ++action) {
        const int kind = std::uniform_int_distribution(0, 9)(random);
        if (kind == 0)
            _proxy.CutAll();
        else if (kind < 4)
            TapCollect();
        else
            TapUpgrade();
        RunFor(std::uniform_real_distribution(0.1, 2.0)(random));
        Answer();
    }
    // The faults make the game log errors, which are not what this test is about.
    (void)TakeErrors();

    _proxy.SetFaultRate(0);
    // The line is real, so a busy machine may need more than a minute of game time to get the last answers through.
    // The player goes on collecting now and then: an action that met a busy server goes out again with the next call.
    const auto realDeadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    for (int wait = 0; (wait < 60 || std::chrono::steady_clock::now() < realDeadline) && !IsSettled(); ++wait) {
        RunFor(1);
        Answer();
        if (wait % 5 == 4 && !IsSettled())
            TapCollect();
    }
    (void)TakeErrors();
    ASSERT_TRUE(IsSettled()) << "the game is stuck: in the quarter " << IsInQuarter() << ", alert "
                             << IsShown("AlertPopup") << ", blocker " << IsShown("InvisibleInputBlocker")
                             << ", spinner " << IsShown("LoadingSpinner") << ", unacknowledged " << Unacknowledged()
                             << ". The screen shows: " << fmt::format("{}", fmt::join(Texts(), " | "));

    const Levels saved = Saved();
    EXPECT_EQ(ShownLevels(), saved);
    EXPECT_GT(TotalOf(saved), 1) << "no upgrade got through";
    Restart();
    EXPECT_EQ(ShownLevels(), saved);

    const std::map<LineFault, int> met = _proxy.Counts();
    for (const LineFault fault :
         {LineFault::Reset, LineFault::DropAnswer, LineFault::Delay, LineFault::ErrorBefore, LineFault::ErrorAfter})
        EXPECT_GT(met.contains(fault) ? met.at(fault) : 0, 0) << "a fault never came: " << static_cast<int>(fault);
}

} // namespace
} // namespace Testing
