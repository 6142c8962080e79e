/*
 * Checks the record of times away, which tells each quarter once about the absences since it was
 * last welcomed. Start() begins a run, Pause() and Resume() enclose a time away within it, and
 * Welcome() returns what a quarter has not yet been told. OffersPopup() then decides whether one
 * such time was long enough.
 */
#include "game/features/quarter/TimesAway.h"

#include <gtest/gtest.h>

namespace Zavrinto::Game {
namespace {

using Engine::DateTime;
using Engine::TimeSpan;
using TimeAway = TimesAway::TimeAway;

const DateTime Noon = DateTime::FromCalendar({.Year = 2030, .Hour = 12});

// All times are offsets from a fixed noon, so no test depends on the clock; negative and
// fractional seconds work too.
DateTime At(double seconds)
{
    return Noon.AddSeconds(seconds);
}

TEST(TimesAway, AQuarterIsWelcomedBackOnceFromEachTimeAwayOfTheRun)
{
    TimesAway times;
    EXPECT_EQ(times.Welcome("first", At(0)), (std::vector<TimeAway>{{.Ended = At(0)}})) << "no startup yet";
    EXPECT_TRUE(times.Welcome("first", At(5)).empty()) << "then on, play";

    times.Start(At(10));
    EXPECT_EQ(times.Resume(At(15)), std::nullopt);
    EXPECT_EQ(times.Welcome("first", At(20)), (std::vector<TimeAway>{{.Ended = At(10)}}))
        << "a startup replaces what was held, and a return without a pause is none";
    EXPECT_TRUE(times.Welcome("first", At(30)).empty()) << "the city map within the run is play";

    times.Pause(At(40));
    // Held until someone is welcomed, even though a second pause follows before that.
    times.Resume(At(100));
    times.Pause(At(110));
    EXPECT_EQ(times.Resume(At(120)), (TimeAway{.Left = At(110), .Ended = At(120)})) << "the one that it ends";
    EXPECT_EQ(times.Welcome("first", At(130)),
              (std::vector<TimeAway>{{.Left = At(40), .Ended = At(100)}, {.Left = At(110), .Ended = At(120)}}));
    // The startup at 10 and the two pauses. What the first quarter has already heard is counted
    // for each quarter by itself.
    EXPECT_EQ(times.Welcome("second", At(140)).size(), 3u) << "a quarter first opened now has the start's too";
    EXPECT_TRUE(times.Welcome("second", At(150)).empty());

    times.Start(At(200));
    EXPECT_EQ(times.Welcome("second", At(210)), (std::vector<TimeAway>{{.Ended = At(200)}}));
}

TEST(TimesAway, ThePopupIsOfferedOnceTheWelcomeBackTimeHasPassedFromTheStartOfATimeAwayToItsEnd)
{
    const TimeSpan minute = TimeSpan::FromSeconds(60);
    const struct {
        TimeAway away;
        double lastPlayed;
        bool offered;
    } cases[] = {
        {{.Left = At(0), .Ended = At(60)}, -600, false},
        {{.Left = At(0), .Ended = At(60.5)}, -600, true},
        {{.Left = At(0), .Ended = At(57)}, -600, false},
        {{.Ended = At(0)}, -60, false},
        {{.Ended = At(0)}, -61, true},
        {{.Ended = At(0)}, 0, false},
    };
    // With Left set, the length is Ended minus Left and lastPlayed plays no part: 57 seconds offer
    // nothing despite the -600. Without it, lastPlayed is the start, so -61 gives 61 seconds.
    // Exactly 60 is not enough. A failure prints the length in seconds.
    for (const auto& [away, lastPlayed, offered] : cases)
        EXPECT_EQ(away.OffersPopup(At(lastPlayed), minute), offered)
            << (away.Ended - away.Left.value_or(At(lastPlayed))).TotalSeconds();
}

} // namespace
} // namespace Zavrinto::Game
