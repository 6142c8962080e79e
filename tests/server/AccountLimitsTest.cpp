/*
 * Holds the server to its limits on registrations, logins and password changes, mostly over HTTP.
 * Each test starts a server with the limits it needs, sends requests and reads the status: 403 for
 * a wrong password or an unknown name, 429 for a request that a limit turns away. Tests move the
 * clocks themselves, so hour-long back-offs cost no real waiting. The second fixture drives a
 * backend directly, where a login splits into Work, the slow check, and Finish, the verdict, so
 * that other requests can be put in between.
 */
#include "server/Backend.h"
#include "server/storage/Database.h"
#include "tests/server/support/ServerTest.h"

namespace Testing {
namespace {

using namespace Zavrinto;
using std::chrono::hours;
using testing::HasSubstr;

// High enough that no test here reaches it, so a refusal must come from the other limit of the
// pair.
constexpr Server::RateLimit Plenty{.Burst = 1000, .Every = hours(1)};
constexpr Server::RateLimit Three{.Burst = 3, .Every = hours(1)};

/// A player who registers or logs in again and again, or guesses passwords.
class AccountLimitsTest : public ServerTest {
protected:
    // Replaces the limits as a whole: a field that the caller does not name goes back to its
    // default, whatever was set before.
    void StartWith(const Server::AccountLimits& limits)
    {
        options.Accounts = limits;
        Start();
    }

    RawAnswer Registration() { return PostJson("/core/api/account/direct-play", "{}"); }
    /// Without an install key, as older games log in.
    RawAnswer LogIn(const std::string& name, const std::string& password, const std::string& installKey = {})
    {
        // The portal login carries name and password in one token, joined by a colon.
        const Core::PortalPlayPayload payload{
            .network = "ZAVRINTO_PORTAL", .token = name + ":" + password, .installKey = installKey};
        return PostJson("/core/api/account/play", payload.ToJson());
    }
    RawAnswer NewPassword(const Login& player, const std::string& password)
    {
        // The master token says whose account it is. Only the password is filled in here and only
        // the name in Rename, and a rename leaves the old password working.
        const Core::PortalUpdateAccountPayload payload{
            .authToken = player.masterLoginToken, .network = "MASTER_TOKEN", .password = password};
        return PostJson("/core/api/account/portal/update", payload.ToJson());
    }
    RawAnswer Rename(const Login& player, const std::string& name)
    {
        const Core::PortalUpdateAccountPayload payload{
            .authToken = player.masterLoginToken, .network = "MASTER_TOKEN", .username = name};
        return PostJson("/core/api/account/portal/update", payload.ToJson());
    }
    // Calls one after another and keeps the order, so that a test can state at which call the
    // limit sets in.
    std::vector<int> Statuses(int count, const std::function<RawAnswer()>& call)
    {
        std::vector<int> statuses;
        for (int i = 0; i < count; ++i)
            statuses.push_back(call().Status);
        return statuses;
    }
};

TEST_F(AccountLimitsTest, RegistrationsLoginsAndNewPasswordsStopAtTheLimitOfAClientAndOfAllUntilTheServersClockMoves)
{
    using Limits = Server::AccountLimits;
    // The first case makes the limit of a client or account the tight one, the second the limit in
    // all. The number is the status that another account gets for a new password once the first
    // has used up its three: 200 where each account has its own count, 429 where all share one.
    const std::pair<Limits, int> cases[] = {
        {{.RegistrationsPerClient = Three,
          .RegistrationsInAll = Plenty,
          .LoginsPerClient = Three,
          .LoginsInAll = Plenty,
          .PasswordChangesPerAccount = Three,
          .PasswordChangesInAll = Plenty},
         200},
        {{.RegistrationsPerClient = Plenty,
          .RegistrationsInAll = Three,
          .LoginsPerClient = Plenty,
          .LoginsInAll = Three,
          .PasswordChangesPerAccount = Plenty,
          .PasswordChangesInAll = Three},
         429},
    };
    for (const auto& [limits, otherAccountsPassword] : cases) {
        StartWith(limits);
        // Start made one account already.
        const Login other = Register();
        // Two of the three registrations are spent, by Start and by Register, so one more passes
        // and the next is refused.
        EXPECT_THAT(Statuses(2, [&] { return Registration(); }), testing::ElementsAre(200, 429));
        EXPECT_THAT(Statuses(4, [&] { return LogIn(me.name, me.password); }), testing::ElementsAre(200, 200, 200, 429));
        EXPECT_THAT(Statuses(4, [&] { return NewPassword(me, me.password); }),
                    testing::ElementsAre(200, 200, 200, 429));
        EXPECT_EQ(NewPassword(other, "another secret").Status, otherAccountsPassword);
        EXPECT_THAT(Registration().Body, HasSubstr("Try again"));

        // The limits count the server's time, which a test drives.
        Wait(3600);
        EXPECT_EQ(Registration().Status, 200);
        EXPECT_EQ(LogIn(me.name, me.password).Status, 200);
        EXPECT_EQ(NewPassword(me, me.password).Status, 200);
    }
}

TEST_F(AccountLimitsTest, WrongPasswordsCloseANameKnownOrNotUntilItsBackOffEnds)
{
    StartWith({.FreeFailures = 2, .FirstBackOff = hours(1), .LongestBackOff = hours(2)});
    // A name without an account must get the same answers as a real one, closing included.
    for (const std::string& name : {me.name, std::string("Nobody")}) {
        // Two failures are free. The third is still checked, hence 403, but it starts the first
        // back-off of 3600 seconds, during which even the right password gets 429.
        EXPECT_THAT(Statuses(3, [&] { return LogIn(name, "guess"); }), testing::ElementsAre(403, 403, 403)) << name;
        const RawAnswer closed = LogIn(name, me.password);
        EXPECT_EQ(closed.Status, 429) << name;
        EXPECT_THAT(closed.Body, HasSubstr("3600 seconds"));
    }

    // A good password ends the run of failures, and other names are not touched.
    const Login other = Register();
    LogIn(other.name, "guess");
    LogIn(other.name, "guess");
    EXPECT_EQ(LogIn(other.name, other.password).Status, 200);
    // Had the two earlier failures still counted, the first of these would have been the third and
    // closed the name, and the second would have got 429.
    EXPECT_THAT(Statuses(3, [&] { return LogIn(other.name, "GUESS"); }), testing::ElementsAre(403, 403, 403));
    // A name that shares its first letters with the closed one is still checked, so the run
    // belongs to the whole name.
    EXPECT_EQ(LogIn(me.name.substr(0, 3) + "X", "guess").Status, 403);
}

TEST_F(AccountLimitsTest, ANameLongerThanAnyStoredNameIsRefusedAsAnUnknownOneAndCountsInNoRun)
{
    StartWith({.FreeFailures = 1, .FirstBackOff = hours(1), .LongestBackOff = hours(1)});
    const std::pair<std::string, std::string> names[] = {
        {std::string(200'000, 'x'), "a made-up name of 200 KB"},
        {std::string(129, 'x'), "a made-up name a byte longer than a stored name can be"},
        {me.name + std::string(200'000, ' '), "the player's own name, behind spaces that settling would trim"},
    };
    for (const auto& [name, what] : names) {
        // A run that kept the name would close it at the second wrong password.
        for (int i = 0; i < 3; ++i) {
            const RawAnswer answer = LogIn(name, "guess");
            EXPECT_EQ(answer.Status, 403) << what << ", try " << i;
            EXPECT_EQ(Core::PortalErrorResponsePayload::FromJson(answer.Body).error, "CREDENTIALS_INVALID") << what;
        }
    }
    // Had the guesses at the padded name been counted for the trimmed one, the player would be
    // shut out here.
    EXPECT_EQ(LogIn(me.name, me.password).Status, 200);
}

TEST_F(AccountLimitsTest, ANameOfThirtyTwoLettersOfSeveralBytesLogsInAsStoredAndAsGivenDecomposed)
{
    StartWith({});
    // Deseret: 32 letters of 4 bytes.
    const std::string deseret = "\U00010428\U00010429\U0001042A\U0001042B\U0001042C\U0001042D\U0001042E\U0001042F"
                                "\U00010430\U00010431\U00010432\U00010433\U00010434\U00010435\U00010436\U00010437"
                                "\U00010438\U00010439\U0001043A\U0001043B\U0001043C\U0001043D\U0001043E\U0001043F"
                                "\U00010440\U00010441\U00010442\U00010443\U00010444\U00010445\U00010446\U00010447";
    std::string hangul;
    std::string hangulDecomposed;
    // Each round adds one syllable: 3 bytes as a single character, or 9 bytes as three separate
    // letters.
    for (int i = 0; i < 32; ++i) {
        hangul += "\ud55c";
        hangulDecomposed += "\u1112\u1161\u11ab";
    }
    // 128 bytes is the longest that a stored name can be. The decomposed name has 288 but composes
    // to 96, so a bare check of the given length against 128 would wrongly refuse it.
    ASSERT_EQ(deseret.size(), 128u);
    ASSERT_EQ(hangulDecomposed.size(), 288u);
    const std::pair<std::string, std::string> names[] = {{deseret, deseret}, {hangul, hangulDecomposed}};
    for (const auto& [stored, given] : names) {
        ASSERT_EQ(Rename(me, stored).Status, 200) << stored;
        const RawAnswer answer = LogIn(given, me.password);
        ASSERT_EQ(answer.Status, 200) << given;
        // The answer carries the stored spelling, not the one that was typed.
        EXPECT_EQ(Login::FromJson(answer.Body).name, stored);
    }
}

TEST_F(AccountLimitsTest, AHashThatCannotWaitIsRefusedAtOnceAndCountsForNothing)
{
    // The account has to be made under the default limits, because with no room for waiting hashes
    // a registration is refused as well.
    StartWith({});
    server.reset();
    options.Accounts.WaitingHashes = 0;
    options.Accounts.FreeFailures = 1;
    Restart();

    const RawAnswer refused = Registration();
    EXPECT_EQ(refused.Status, 429);
    EXPECT_THAT(refused.Body, HasSubstr("busy"));
    // With one free failure, counted refusals would close the name by the third try. The text
    // tells this 429 from that of a back-off.
    for (int i = 0; i < 3; ++i) {
        const RawAnswer login = LogIn(me.name, me.password);
        EXPECT_EQ(login.Status, 429);
        EXPECT_THAT(login.Body, HasSubstr("busy")) << i;
    }
    // A login by token needs no password hash, so it passes even when none may wait.
    const Core::PortalPlayPayload byToken{.network = "MASTER_TOKEN", .token = me.masterLoginToken};
    EXPECT_EQ(PostJson("/core/api/account/play", byToken.ToJson()).Status, 200);
    // A name that does not exist needs no hash to be refused.
    EXPECT_EQ(LogIn("Nobody", "guess").Status, 403);
}

TEST_F(AccountLimitsTest, NamesThatDoNotExistLeaveTheLimitInAllToThePasswordsOfThoseThatDo)
{
    StartWith({.LoginsPerClient = Plenty, .LoginsInAll = Three});
    // Ten tries at unknown names are far more than the three allowed in all. If they counted, the
    // player's first login below would already be refused.
    for (int i = 0; i < 10; ++i)
        ASSERT_EQ(LogIn("Nobody" + std::to_string(i), "guess").Status, 403) << i;
    EXPECT_THAT(Statuses(4, [&] { return LogIn(me.name, me.password); }), testing::ElementsAre(200, 200, 200, 429));
}

TEST_F(AccountLimitsTest, AnInstallThatLoggedInToANameBeforeHasARunOfItsOwnWhateverOthersTry)
{
    StartWith({.FreeFailures = 2, .FirstBackOff = hours(1), .LongestBackOff = hours(2)});
    const Login other = Register();
    // A first start of each: neither install is known to the name yet. One install is known to another account only.
    for (const std::string& install : {"mine", "my other machine"})
        ASSERT_EQ(LogIn(me.name, me.password, install).Status, 200) << install;
    ASSERT_EQ(LogIn(other.name, other.password, "theirs").Status, 200);

    // A stranger's guesses close the name to all but the installs that it knows.
    EXPECT_THAT(Statuses(3, [&] { return LogIn(me.name, "guess"); }), testing::ElementsAre(403, 403, 403));
    // An install known only to another account is as much a stranger to this name as one that
    // sends no key.
    for (const std::string& stranger : {"", "a new install, or one that lost its key", "theirs"})
        EXPECT_EQ(LogIn(me.name, me.password, stranger).Status, 429) << stranger;
    EXPECT_EQ(LogIn(me.name, me.password, "mine").Status, 200);
    // The known install's success ends only its own run; for everyone else the name stays closed.
    EXPECT_EQ(LogIn(me.name, me.password).Status, 429);

    // A known install's typos end with its right password, and past the free failures close the name to it alone.
    EXPECT_THAT(Statuses(2, [&] { return LogIn(me.name, "typo", "mine"); }), testing::ElementsAre(403, 403));
    // This success clears the two typos, which is why the next three wrong passwords are all still
    // checked.
    EXPECT_EQ(LogIn(me.name, me.password, "mine").Status, 200);
    EXPECT_THAT(Statuses(3, [&] { return LogIn(me.name, "guess", "mine"); }), testing::ElementsAre(403, 403, 403));
    EXPECT_THAT(LogIn(me.name, me.password, "mine").Body, HasSubstr("3600 seconds"));
    // Each known install has a run of its own, so closing one leaves the other open.
    EXPECT_EQ(LogIn(me.name, me.password, "my other machine").Status, 200);
}

TEST_F(AccountLimitsTest, TheInstallThatMadeAnAccountIsKnownToItsName)
{
    // With no free failures, a single wrong password closes the name to strangers.
    StartWith({.FreeFailures = 0, .FirstBackOff = hours(1), .LongestBackOff = hours(1)});
    const RawAnswer made = PostJson("/core/api/account/direct-play", R"({"installKey": "where it began"})");
    ASSERT_EQ(made.Status, 200);
    const Login guest = Login::FromJson(made.Body);
    // A stranger who reads the new name in the chat closes it before the game's second start.
    ASSERT_EQ(LogIn(guest.name, "guess").Status, 403);
    EXPECT_EQ(LogIn(guest.name, guest.password, "another install").Status, 429);
    EXPECT_EQ(LogIn(guest.name, guest.password, "where it began").Status, 200);
    // An install key that is not a string is refused as malformed input.
    EXPECT_EQ(PostJson("/core/api/account/direct-play", R"({"installKey": 7})").Status, 422);
}

TEST_F(AccountLimitsTest, AnInstallThatTheNameKnowsHasItsOwnLimitOfLogins)
{
    StartWith({.LoginsPerClient = Three, .LoginsInAll = Three});
    // The name does not know this install yet, so the login is taken from the shared limit of
    // three. That leaves two for the guesses below, and the third gets 429.
    ASSERT_EQ(LogIn(me.name, me.password, "mine").Status, 200);
    // Others on this address use up its limit, and the limit in all, with names that exist or not.
    EXPECT_THAT(Statuses(3, [&] { return LogIn(me.name, "guess"); }), testing::ElementsAre(403, 403, 429));
    EXPECT_EQ(LogIn("Nobody", "guess").Status, 429);
    // Now that the install is known it has a full count of its own: three pass although the shared
    // limit is used up.
    EXPECT_THAT(Statuses(4, [&] { return LogIn(me.name, me.password, "mine"); }),
                testing::ElementsAre(200, 200, 200, 429));
}

TEST_F(AccountLimitsTest, OnceEveryMadeUpNameIsTakenRegistrationIsRefused)
{
    StartWith({});
    // The server is stopped while the test writes to its database, and the temporary connection
    // closes before the restart.
    server.reset();
    // Fills in all million names from Mayor000000 to Mayor999999. OR IGNORE skips those already
    // taken, so the player's own row and password survive for the last check.
    Server::Database(options.DataFolder / "server.db")
        .Execute(R"(WITH RECURSIVE number(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM number WHERE n < 999999)
                    INSERT OR IGNORE INTO accounts (name, password_hash) SELECT printf('Mayor%06d', n), '' FROM number)");
    Restart();

    const RawAnswer refused = Registration();
    EXPECT_EQ(refused.Status, 409);
    EXPECT_THAT(refused.Body, HasSubstr("No made-up name"));
    EXPECT_EQ(LogIn(me.name, me.password).Status, 200);
}

TEST_F(AccountLimitsTest, AClosedNameOpensAfterItsBackOffWhereverTheMachinesClockIsSet)
{
    // The limits count a clock of their own, which only goes forward.
    Server::DrivenClock steady(Engine::DateTime::FromCalendar({.Year = 2000}));
    // Passed by reference, so that the server sees the test advance this clock; a copy would stand
    // still.
    options.SteadyClock = std::ref(steady);
    StartWith({.FreeFailures = 0, .FirstBackOff = hours(1), .LongestBackOff = hours(1)});
    const Engine::DateTime start = clock();
    // Both moves are measured from the same start. Counted on the wall clock, a day back would
    // lengthen the wait to 25 hours, and two hours ahead would end it early.
    for (const double wallClockMoves : {-24 * 3600.0, 2 * 3600.0}) {
        SCOPED_TRACE(wallClockMoves);
        ASSERT_EQ(LogIn(me.name, "guess").Status, 403);
        clock.Set(start + Engine::TimeSpan::FromSeconds(wallClockMoves));
        EXPECT_THAT(LogIn(me.name, me.password).Body, HasSubstr("3600 seconds"));
        steady.Advance(Engine::TimeSpan::FromHours(1));
        // The success also ends the run, so that the second round begins with a first failure
        // again.
        EXPECT_EQ(LogIn(me.name, me.password).Status, 200);
    }
}

/// The server's side of the wire without its listener, so that a test chooses when slow work runs. Any wrong password
/// closes a name for an hour.
class SlowWorkInHandTest : public AccountLimitsTest {
protected:
    SlowWorkInHandTest()
    {
        options.Accounts.FreeFailures = 0;
        options.Accounts.FirstBackOff = hours(1);
        backend.emplace(options, game);
        // The owner is registered through the backend itself, since this fixture has no listener
        // to send a request to.
        owner = Login::FromJson(Server::AnswerAtOnce(Post("/core/api/account/direct-play", "{}")).Body);
    }

    // The reply is either a finished answer or slow work still to be done. A test that takes the
    // slow part with std::get therefore also checks that the request was not refused at once, as
    // std::get would throw.
    Server::Reply Post(const std::string& path, const std::string& body)
    {
        return backend->Answer({.Method = "POST", .Path = path, .ContentType = "application/json", .Body = body});
    }
    Server::Reply LogIn(const std::string& password, const std::string& installKey = {})
    {
        const Core::PortalPlayPayload payload{
            .network = "ZAVRINTO_PORTAL", .token = owner.name + ":" + password, .installKey = installKey};
        return Post("/core/api/account/play", payload.ToJson());
    }
    Server::HttpStatus SetPassword(const std::string& password)
    {
        const Core::PortalUpdateAccountPayload payload{
            .authToken = owner.masterLoginToken, .network = "MASTER_TOKEN", .password = password};
        return Server::AnswerAtOnce(Post("/core/api/account/portal/update", payload.ToJson())).Status;
    }
    // Carries a reply through to its status, including work that a finished check may still have
    // left to do.
    static Server::HttpStatus StatusOf(Server::Reply reply) { return Server::AnswerAtOnce(std::move(reply)).Status; }

    std::optional<Server::Backend> backend;
    Login owner;
};

TEST_F(SlowWorkInHandTest, ALoginWhosePasswordIsStoredAgainDuringItsCheckIsCheckedAgainstTheNewHash)
{
    using Server::HttpStatus;
    // The same password stored again has a new salt, and so a new hash.
    auto login = std::get<Server::SlowAnswer>(LogIn(owner.password));
    // This check runs against the old hash, and the password is stored anew before the verdict is
    // given.
    login.Work();
    ASSERT_EQ(SetPassword(owner.password), HttpStatus::Ok);
    EXPECT_EQ(StatusOf(login.Finish()), HttpStatus::Ok);

    // A password that is no longer the stored one fails against the new hash, and counts.
    login = std::get<Server::SlowAnswer>(LogIn(owner.password));
    login.Work();
    ASSERT_EQ(SetPassword("a new secret"), HttpStatus::Ok);
    // Without a second look at the stored hash, the old password would still log in here.
    EXPECT_EQ(StatusOf(login.Finish()), HttpStatus::Forbidden);
    // No failure is free, so the one just counted closes the name even to the new password.
    EXPECT_EQ(StatusOf(LogIn("a new secret")), HttpStatus::TooManyRequests);
}

TEST_F(SlowWorkInHandTest, ACheckWhoseAnswerIsDroppedLeavesTheNameFreeAtOnceAndCountsForNothing)
{
    using Server::HttpStatus;
    // Dropped both before and after the check has run: even a check that already found the
    // password wrong counts only once Finish is called.
    for (const bool worked : {false, true}) {
        auto guess = std::get<Server::SlowAnswer>(LogIn("guess"));
        if (worked)
            guess.Work();
        // As when the player's connection goes before the answer.
        guess = {};
        // A place still held by the dropped check would make this 429.
        EXPECT_EQ(StatusOf(LogIn(owner.password)), HttpStatus::Ok) << worked;
    }
}

TEST_F(SlowWorkInHandTest, PastTheFreeFailuresATryWaitsForTheVerdictOfTheOneUnderWay)
{
    using Server::HttpStatus;
    auto guess = std::get<Server::SlowAnswer>(LogIn("guess"));
    // The try under way could be the failure that closes the name, so a second one is turned away
    // without being checked.
    EXPECT_EQ(StatusOf(LogIn("another guess")), HttpStatus::TooManyRequests);
    guess.Work();
    EXPECT_EQ(StatusOf(guess.Finish()), HttpStatus::Forbidden);
    EXPECT_EQ(StatusOf(LogIn(owner.password)), HttpStatus::TooManyRequests);
}

TEST_F(SlowWorkInHandTest, AGoodPasswordEndsTheRunOfFailuresButNotTheCountOfChecksStillUnderWay)
{
    using Server::HttpStatus;
    // The new backend works on the same folder, so the owner registered by the constructor still
    // exists.
    backend.reset();
    options.Accounts.FreeFailures = 1;
    backend.emplace(options, game);

    auto good = std::get<Server::SlowAnswer>(LogIn(owner.password));
    // Failures and checks under way are weighed together against the one free failure: none and
    // one here, so this second check may start.
    auto stillUnderWay = std::get<Server::SlowAnswer>(LogIn("guess"));
    good.Work();
    ASSERT_EQ(StatusOf(good.Finish()), HttpStatus::Ok);
    // The success took away its own check but not the other one. Again there are no failures and
    // one check under way, so a new try is let in.
    auto wrong = std::get<Server::SlowAnswer>(LogIn("another guess"));
    wrong.Work();
    ASSERT_EQ(StatusOf(wrong.Finish()), HttpStatus::Forbidden);

    // One failure and one check under way: were it to fail too, the name would close, so nothing else runs meanwhile.
    EXPECT_EQ(StatusOf(LogIn(owner.password)), HttpStatus::TooManyRequests);
    stillUnderWay.Work();
    EXPECT_EQ(StatusOf(stillUnderWay.Finish()), HttpStatus::Forbidden);
}

TEST_F(SlowWorkInHandTest, HashesThatOthersLeaveWaitingKeepNoInstallThatTheNameKnowsOut)
{
    using Server::HttpStatus;
    backend.reset();
    // Enough free failures that the unfinished guess does not hold up others by itself; only the
    // room for waiting hashes decides here.
    options.Accounts.FreeFailures = 5;
    options.Accounts.WaitingHashes = 1;
    options.Accounts.KnownInstallHashes = 1;
    backend.emplace(options, game);
    ASSERT_EQ(StatusOf(LogIn(owner.password, "mine")), HttpStatus::Ok);

    // Takes the only place for hashes from strangers, and holds it to the end of the test.
    auto guess = std::get<Server::SlowAnswer>(LogIn("guess"));
    EXPECT_EQ(StatusOf(LogIn(owner.password, "a new install")), HttpStatus::TooManyRequests);
    // Known installs wait in a place of their own, so this login gets its slow work although the
    // strangers' place is full.
    auto mine = std::get<Server::SlowAnswer>(LogIn(owner.password, "mine"));
    mine.Work();
    EXPECT_EQ(StatusOf(mine.Finish()), HttpStatus::Ok);
}

} // namespace
} // namespace Testing
