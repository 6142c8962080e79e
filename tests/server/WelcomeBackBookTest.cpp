#include "server/ledger/WelcomeBackBook.h"

#include <gtest/gtest.h>

namespace Testing {
namespace {

using Engine::DateTime;
using Zavrinto::Server::WelcomeBack;
using Zavrinto::Server::WelcomeBackBook;

const DateTime Noon = DateTime::FromCalendar({.Year = 2030, .Hour = 12});

DateTime At(double minutes)
{
    return Noon.AddSeconds(minutes * 60);
}

WelcomeBack Kept(const char* quarter, double since, double until)
{
    WelcomeBack welcomeBack{.Since = At(since), .Until = At(until)};
    welcomeBack.PayOut.set_active_quarter_definition_id(quarter);
    return welcomeBack;
}

TEST(WelcomeBackBook, FindsTheTimeAwayThatHoldsTheMomentTheGameNames)
{
    // Minutes: a start at 0; a return from 5 to 20; another game's start at 10, within it, which counts from when
    // the first game last played; a return from 30 to 40. A moment up to 5 s after a time away, by a game whose clock
    // runs ahead, names it.
    WelcomeBackBook book;
    book.Add(Kept("start", -30, 0));
    book.Add(Kept("return", 5, 20));
    book.Add(Kept("other start", 5, 10));
    book.Add(Kept("later return", 30, 40));

    const struct {
        std::optional<double> named;
        const char* found;
    } cases[] = {
        {0, "start"},
        {-29, "start"},
        {15, "return"},
        {20, "return"},
        {10, "other start"},
        {39, "later return"},
        {5, nullptr},
        {25, nullptr},
        {40.05, "later return"},
        {40.1, nullptr},
        {20.05, "return"},
        {10.05, "return"},
        {-31, nullptr},
        {std::nullopt, "later return"},
    };
    for (const auto& [named, found] : cases) {
        const WelcomeBack* welcomeBack = book.Find(named ? std::optional(At(*named)) : std::nullopt);
        if (!found)
            EXPECT_EQ(welcomeBack, nullptr) << *named;
        else
            EXPECT_EQ(welcomeBack ? welcomeBack->PayOut.active_quarter_definition_id() : "none", found)
                << named.value_or(-1);
    }
}

TEST(WelcomeBackBook, KeepsEachUntilItsQuarterIsPaidAndOnlySoMany)
{
    WelcomeBackBook book;
    book.Add(Kept("first", -5, 0));
    book.Add(Kept("second", 5, 10));
    book.Add(Kept("first", 15, 20));
    EXPECT_TRUE(book.IsDue("first"));
    book.Paid("first");
    EXPECT_FALSE(book.IsDue("first"));
    EXPECT_TRUE(book.IsDue("second"));
    EXPECT_EQ(book.Find(At(20)), nullptr);

    for (int i = 0; i < 20; ++i)
        book.Add(Kept("later", 100 + i, 100.5 + i));
    EXPECT_EQ(book.Entries().size(), WelcomeBackBook::Capacity);
    EXPECT_FALSE(book.IsDue("second")) << "the oldest go first";
}

} // namespace
} // namespace Testing
