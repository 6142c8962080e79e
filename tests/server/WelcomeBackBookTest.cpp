#include "server/ledger/WelcomeBackBook.h"
#include "game/network/converters/IdleNumberDtoConverter.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace Testing {
namespace {

using Engine::DateTime;
using Zavrinto::Game::IdleNumberDtoConverter;
using Zavrinto::Modules::IdleNumber;
using Zavrinto::Server::WelcomeBack;
using Zavrinto::Server::WelcomeBackBook;

const DateTime Noon = DateTime::FromCalendar({.Year = 2030, .Hour = 12});

DateTime At(double minutes)
{
    return Noon.AddSeconds(minutes * 60);
}

std::optional<DateTime> AtOrNone(std::optional<double> minutes)
{
    return minutes ? std::optional(At(*minutes)) : std::nullopt;
}

WelcomeBack Kept(const char* quarter, double since, double until, double payOut = 0, bool offerable = true)
{
    WelcomeBack welcomeBack{.Since = At(since), .Until = At(until), .Offerable = offerable};
    welcomeBack.PayOut.set_active_quarter_definition_id(quarter);
    *welcomeBack.PayOut.mutable_idle_resource_after()->mutable_amount() =
        IdleNumberDtoConverter::Convert(IdleNumber(payOut));
    return welcomeBack;
}

double Owed(const WelcomeBackBook& book, const char* quarter)
{
    return book.Owed(quarter).GetFloat();
}

TEST(WelcomeBackBook, FindsTheTimeAwayThatHoldsTheMomentTheGameNames)
{
    // Minutes: a start at 0; a return from 5 to 20; another game's start at 10, within it, which counts from when
    // the first game last played; a return from 30 to 40; one too short for the dialog from 41 to 41.9. A moment up to
    // 5 s after a time away, by a game whose clock runs ahead, names it.
    WelcomeBackBook book;
    book.Add(Kept("start", -30, 0));
    book.Add(Kept("return", 5, 20));
    book.Add(Kept("other start", 5, 10));
    book.Add(Kept("later return", 30, 40));
    book.Add(Kept("short return", 41, 41.9, 0, false));

    const struct {
        std::optional<double> named;
        const char* found;
    } cases[] = {
        {0, "start"},    {-29, "start"},      {15, "return"},
        {20, "return"},  {10, "other start"}, {39, "later return"},
        {5, nullptr},    {25, nullptr},       {40.05, "later return"},
        {40.1, nullptr}, {20.05, "return"},   {10.05, "return"},
        {-31, nullptr},  {41.5, nullptr},     {std::nullopt, "later return"},
    };
    for (const auto& [named, found] : cases) {
        const WelcomeBack* welcomeBack = book.Find(AtOrNone(named));
        if (!found)
            EXPECT_EQ(welcomeBack, nullptr) << *named;
        else
            EXPECT_EQ(welcomeBack ? welcomeBack->PayOut.active_quarter_definition_id() : "none", found)
                << named.value_or(-1);
    }

    // A later time away, or the latest within its leeway, is known; one after everything is not.
    EXPECT_TRUE(book.Knows(At(-31)));
    EXPECT_TRUE(book.Knows(At(41.95)));
    EXPECT_FALSE(book.Knows(At(42)));
}

TEST(WelcomeBackBook, OwesWhatTheGameDoesNotSayItHolds)
{
    // A start's pay-out of 100 at 0, a return's of 10 from 5 to 20, and a short return's of 1 from 25 to 25.9, all
    // in one quarter; another quarter's 1000 beside them. The game names times away by when they ended on its clock,
    // which may run a little ahead.
    const struct {
        const char* name;
        std::optional<double> until;
        std::optional<double> offered;
        double owed;
    } cases[] = {
        {"nothing paid yet, on the city map", std::nullopt, std::nullopt, 111},
        {"the start paid", 0, std::nullopt, 11},
        {"the start's dialog open", 0, 0, 111},
        {"the return paid at once under the start's dialog", 20, 0, 101},
        {"everything paid", 25.9, std::nullopt, 0},
        {"everything paid, by a clock ahead", 25.95, std::nullopt, 0},
        {"the return's dialog open after the short one", 25.9, 20, 10},
        {"a moment before anything", -31, std::nullopt, 111},
    };
    for (const auto& test : cases) {
        WelcomeBackBook book;
        book.Add(Kept("quarter", -30, 0, 100));
        book.Add(Kept("other", -30, 0, 1000));
        book.Add(Kept("quarter", 5, 20, 10));
        book.Add(Kept("quarter", 25, 25.9, 1, false));
        book.Settle("quarter", AtOrNone(test.until), AtOrNone(test.offered));
        EXPECT_EQ(Owed(book, "quarter"), test.owed) << test.name;
        EXPECT_EQ(Owed(book, "other"), 1000) << test.name;

        // What is paid stays paid, and the dialog's own is found until it is.
        book.Settle("quarter", std::nullopt, std::nullopt);
        EXPECT_EQ(Owed(book, "quarter"), test.owed) << test.name;
        if (test.offered)
            EXPECT_NE(book.Find(AtOrNone(test.offered)), nullptr) << test.name;
        if (test.until >= 20 && test.offered != 20)
            EXPECT_EQ(book.Find(At(15)), nullptr) << test.name;

        // A startup hands everything over: nothing is owed, and an earlier game's dialog may still offer its own.
        book.HandOver();
        EXPECT_EQ(Owed(book, "quarter"), 0) << test.name;
        EXPECT_EQ(Owed(book, "other"), 0) << test.name;
        EXPECT_NE(book.Find(At(0)), nullptr) << test.name;
    }
}

TEST(WelcomeBackBook, KeepsWhatTheDialogMayStillOfferAndEverythingOwedWhenFull)
{
    struct Case {
        const char* name;
        /// After the start's, one more than makes the book full.
        int returns;
        bool offerable;
        /// The times away paid before the later returns, by the index of the latest: 0 for the start.
        std::optional<int> paidUpTo;
        bool startFound;
    };
    const Case cases[] = {
        {"returns too short for the dialog, up to the capacity", WelcomeBackBook::Capacity - 1, false, {}, true},
        {"returns too short for the dialog, one past it", WelcomeBackBook::Capacity, false, {}, true},
        {"long returns, one past it: the newest is the dialog's", WelcomeBackBook::Capacity, true, {}, false},
        {"long returns, one past it, the start paid", WelcomeBackBook::Capacity, true, 0, false},
        {"long returns, one past it, some paid", WelcomeBackBook::Capacity, true, 10, false},
    };
    for (const Case& test : cases) {
        WelcomeBackBook book;
        book.Add(Kept("quarter", -30, 0, 1000));
        double owed = 1000;
        for (int i = 1; i <= test.returns; ++i) {
            if (test.paidUpTo && i == *test.paidUpTo + 1) {
                book.Settle("quarter", At(*test.paidUpTo == 0 ? 0 : 2 * *test.paidUpTo + 1), std::nullopt);
                owed = 0;
            }
            book.Add(Kept("quarter", 2 * i, 2 * i + 1, 1, test.offerable));
            owed += 1;
        }
        EXPECT_LE(book.Entries().size(), WelcomeBackBook::Capacity) << test.name;
        EXPECT_EQ(Owed(book, "quarter"), owed) << test.name;
        EXPECT_EQ(book.Find(At(0)) != nullptr, test.startFound) << test.name;
        EXPECT_EQ(book.Find(At(2 * test.returns + 1)) != nullptr, test.offerable) << test.name;
        // Once the game pays the newest, it has paid everything before it too.
        book.Settle("quarter", At(2 * test.returns + 1), std::nullopt);
        EXPECT_EQ(Owed(book, "quarter"), 0) << test.name;
    }
}

TEST(WelcomeBackBook, WhenFullFoldsWhatTheDialogCannotOfferAndOwesItWithALaterOne)
{
    enum class Kind { Short, WithinLeeway, Long };
    struct Case {
        const char* name;
        /// After a start in "quarter" that pays 1000: one return of this kind, of 70 s where it is long and 62 s
        /// otherwise, then more than fill the book, of these kinds in turn and a minute each. Each return pays 1.
        std::optional<Kind> first;
        std::vector<Kind> then;
        /// Every second one of the returns after the first in a quarter of its own.
        bool twoQuarters = false;
    };
    const std::size_t past = WelcomeBackBook::Capacity + 2;
    // The dialog offers the first return where there is one, and otherwise the start's.
    const Case cases[] = {
        {"returns long enough only within the leeway", std::nullopt, {Kind::WithinLeeway}},
        {"returns within the leeway and too short", std::nullopt, {Kind::WithinLeeway, Kind::Short}},
        {"returns within the leeway, by turns in two quarters", std::nullopt, {Kind::WithinLeeway}, true},
        {"a long return, then returns within the leeway", Kind::Long, {Kind::WithinLeeway}},
        {"a longer return within the leeway, then shorter ones", Kind::WithinLeeway, {Kind::WithinLeeway}},
    };
    for (const Case& test : cases) {
        WelcomeBackBook book;
        book.Add(Kept("quarter", -30, 0, 1000));
        std::map<std::string, double> owed{{"quarter", 1000}, {"other", 0}};
        double end = 0;
        const auto add = [&](const char* quarter, Kind kind, double minutes) {
            WelcomeBack welcomeBack = Kept(quarter, end + 0.1, end + 0.1 + minutes, 1, kind != Kind::Short);
            welcomeBack.WithinLeeway = kind == Kind::WithinLeeway;
            end += 0.1 + minutes;
            owed[quarter] += 1;
            book.Add(std::move(welcomeBack));
        };
        if (test.first)
            add("quarter", *test.first, *test.first == Kind::Long ? 70.0 / 60 : 62.0 / 60);
        const double offered = test.first ? end : 0;
        for (std::size_t i = 0; i < past; ++i)
            add(test.twoQuarters && i % 2 ? "other" : "quarter", test.then[i % test.then.size()], 1);

        // Nothing owed is lost, and the dialog's own is still there to be doubled.
        EXPECT_EQ(book.Entries().size(), WelcomeBackBook::Capacity) << test.name;
        for (const auto& [quarter, amount] : owed)
            EXPECT_EQ(Owed(book, quarter.c_str()), amount) << test.name << " " << quarter;
        const WelcomeBack* dialogs = book.Find(At(offered), "quarter");
        ASSERT_NE(dialogs, nullptr) << test.name;
        EXPECT_EQ(dialogs->Until, At(offered)) << test.name;

        // Once the game has paid everything else, with whatever folded into later ones, the dialog's alone is owed,
        // and once it has paid that too, nothing.
        book.Settle("quarter", At(end), At(offered));
        EXPECT_EQ(Owed(book, "quarter"), test.first ? 1 : 1000) << test.name;
        EXPECT_EQ(book.Find(At(offered), "quarter"), dialogs) << test.name;
        book.Settle("quarter", At(end), std::nullopt);
        EXPECT_EQ(Owed(book, "quarter"), 0) << test.name;
        EXPECT_EQ(Owed(book, "other"), owed["other"]) << test.name;
    }
}

TEST(WelcomeBackBook, ReadsAGameThatDoesNotSayFromItsAmounts)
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
}

} // namespace
} // namespace Testing
