/*
 * Drives a running server over HTTP with resent, malformed and oversized requests, and starts it
 * on damaged, shared or loosely protected data folders. Every test begins with 100 premium, and
 * many prove that a failure changed nothing by finding that amount, or the whole saved game, as it
 * was. Tests that touch the files themselves stop the server first and start it again on the same
 * folder afterwards.
 */
#include "engine/storage/Files.h"
#include "server/storage/Database.h"
#include "tests/server/support/ServerTest.h"

#include <sys/stat.h>

namespace Testing {
namespace {

using namespace Zavrinto;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

// One purchase costs 10 premium, so the saved amount goes from 100 to 90 and then to 80 only if it
// is booked twice.
constexpr char BuyCards[] = R"(product_id: "cards")";
constexpr char DiscardPremium[] = R"(definition_id: "resource.Premium" amount: 1)";

class RobustnessTest : public ServerTest {
protected:
    RobustnessTest()
    {
        StartWith("resource.Premium", 100);
        Start();
    }

    // Sends the body as it stands with the player's session, so that a test can choose paths and
    // bytes that a well-formed call would not have, and can see the HTTP status.
    RawAnswer Post(const std::string& path, const std::string& body)
    {
        return PostJson(path, body, {{"X-AUTH-TOKEN", me.sessionId}});
    }

    std::filesystem::path DatabaseFile() const { return options.DataFolder / "server.db"; }
};

TEST_F(RobustnessTest, AResentActionIsAppliedOnceEvenAcrossARestart)
{
    // The one header goes with all three sends, which makes them the same action. It is still
    // recognised after a restart and a startup in between, unlike a call without a header, which
    // any other call turns into a new one.
    const std::string sync = SyncHeader({});
    const WrappedResponse first = Send(me, Call::ShopBuyPremiumOffer, BuyCards, sync);
    EXPECT_EQ(Send(me, Call::ShopBuyPremiumOffer, BuyCards, sync).DebugString(), first.DebugString());
    Restart();
    Send(Call::Startup);
    EXPECT_EQ(Send(me, Call::ShopBuyPremiumOffer, BuyCards, sync).DebugString(), first.DebugString());
    EXPECT_EQ(SavedAmount("resource.Premium"), 90);

    Act(Call::ShopBuyPremiumOffer, BuyCards);
    EXPECT_EQ(SavedAmount("resource.Premium"), 80);
}

TEST_F(RobustnessTest, ACallWithoutATimeIsARepeatOnlyWhenNothingCameBetween)
{
    const auto discard = [&] {
        return EntryOf<ResourcePush>(Send(Call::ResourcesDiscard, DiscardPremium)).resources(0).amount();
    };
    // The first discard takes 100 to 99. The second is taken for a resend and gets the same 99;
    // once another call has come between, the same bytes count as a new discard and give 98.
    EXPECT_EQ(discard(), 99);
    EXPECT_EQ(discard(), 99);
    Send(Call::TrackingCoreShopClose);
    EXPECT_EQ(discard(), 98);
}

TEST_F(RobustnessTest, BadInputGetsAnErrorAndChangesNothing)
{
    const std::string before = SavedGame();

    EXPECT_EQ(SendBytes(server->Port(), "\x16\x03\x01 not HTTP\r\n\r\n").Status, 422);
    EXPECT_EQ(Post("/game/shop/buy-premium-offer", std::string(2'000'000, 'x')).Status, 413);
    EXPECT_EQ(PostJson("/game/startup/", "", {{"Sync-Data", std::string(100'000, 'A')}}).Status, 413);
    EXPECT_EQ(Post("/game/../server.db", "").Status, 404);
    EXPECT_EQ(SendHttp(server->Port(), "GET", "/game/startup/", "", {{"X-AUTH-TOKEN", me.sessionId}}).Status, 405);
    // An object cut short, an array where an object belongs, and nesting deep enough to exhaust
    // the stack of a parser that recurses without a limit.
    for (const std::string& json : {std::string("{"), std::string("[1]"), std::string(100'000, '[')})
        EXPECT_EQ(Post("/core/api/account/direct-play", json).Status, 422);

    const auto damagedBody = Game::Wire::Parse<WrappedResponse>(Post("/game/shop/buy-premium-offer", "\x0a\x7f").Body);
    EXPECT_THAT(damagedBody.error_message(), HasSubstr("malformed"));
    EXPECT_THAT(Send(Call::RecipeUnlock).error_message(), HasSubstr("/game/recipe/unlock"));
    // Taking away a negative amount would add to it, so the sign has to be refused.
    EXPECT_EQ(Send(Call::ResourcesDiscard, R"(definition_id: "resource.Premium" amount: -5)").error(), NOT_ALLOWED);

    // The unknown quarter is noticed only after the purchase was booked.
    for (const std::string& sync :
         {std::string("!"), std::string("CgA="), std::string("/////w=="), SyncHeader({{"quarter.test_01", NAN}}),
          SyncHeader({{"quarter.test_01", -1}}), SyncHeader({{"quarter.test_01", 50}, {"quarter.unknown", 1}})})
        EXPECT_NE(Send(me, Call::ShopBuyPremiumOffer, BuyCards, sync).error(), NONE) << sync;

    // One comparison covers all the refusals above, including the purchase that was booked before
    // its sync data failed and had to be rolled back. The next account number shows that the
    // refused direct-play requests created no account either.
    EXPECT_EQ(SavedGame(), before);
    EXPECT_EQ(Register().accountId, me.accountId + 1);
}

TEST_F(RobustnessTest, EveryCallThatTheClientMakesIsServedOnItsPathAndMethod)
{
    // Predicted actions first, then the calls that services and session states make directly.
    const Call sent[] = {
        Call::BuildingsPlace,
        Call::BuildingsUpgrade,
        Call::ManagersUpgrade,
        Call::ManagersViewedNew,
        Call::AdsPlayRewardedVideoAd,
        Call::AdsRewardVideoAd,
        Call::QuestlineCompletetask,
        Call::QuestlineCompleteQuestline,
        Call::ProductionIdleCollect,
        Call::ProductionAutomate,
        Call::QuarterBuild,
        Call::QuarterCollect,
        Call::QuarterPrestige,
        Call::PropertyBuild,
        Call::StructureBuild,
        Call::PlayerLevelLevelUp,
        Call::SurveyGetSurveyReward,
        Call::ShopBuyPremiumOffer,
        Call::BatchBatch,
        Call::ChestOpen,
        Call::DevCheat,
        Call::Gamedesign,
        Call::GuildsApplication,
        Call::GuildsApplicationAccept,
        Call::GuildsApplicationApply,
        Call::GuildsApplicationReject,
        Call::GuildsCreate,
        Call::GuildsJoin,
        Call::GuildsKick,
        Call::GuildsLeave,
        Call::GuildsMembers,
        Call::GuildsMessages,
        Call::GuildsMessagesAdd,
        Call::GuildsMessagesRemove,
        Call::GuildsRole,
        Call::GuildsSearch,
        Call::GuildsSearchTag,
        Call::GuildsSettings,
        Call::RankingPlayerAround,
        Call::ResourcesDiscard,
        Call::Startup,
        Call::TrackingCoreReadyToPlay,
        Call::TrackingCoreShopClose,
        Call::TrackingCoreShopOpen,
        Call::TrackingCoreUpdateLocale,
        Call::TrackingSend,
        Call::TutorialFinish,
        Call::TutorialSaveRestorePoint,
        Call::UpgradeFinish,
        Call::UpgradeInstantFinish,
    };
    // The calls run one after another on the same player without a reset. That does no harm, as
    // only the error text is looked at. The list is kept by hand: a call missing from it is not
    // checked.
    for (const Call call : sent) {
        const std::string_view name = Game::RequestMapping::NameOf(call);
        // A refusal of the empty body is an answer too; only a missing route is not.
        const WrappedResponse answer = Send(call);
        EXPECT_THAT(answer.error_message(), testing::Not(HasSubstr("does not offer"))) << name;
    }
}

TEST_F(RobustnessTest, AFailedWriteUndoesTheWholeCall)
{
    int failures = 0;
    options.OnError = [&](const std::string&) { ++failures; };
    server.reset();
    // The trigger is stored in the database file, so the restarted server meets it when it records
    // the call. This connection is a temporary and is closed before the restart.
    Server::Database(DatabaseFile())
        .Execute("CREATE TRIGGER full_disk BEFORE INSERT ON last_calls BEGIN SELECT RAISE(ABORT, 'full'); END");
    Restart();

    // The client learns that the call failed with a 500, but not the database's own message.
    EXPECT_THAT([&] { Try(Call::ShopBuyPremiumOffer, BuyCards); },
                ThrowsMessage<std::exception>(AllOf(HasSubstr("500"), Not(HasSubstr("full")))));
    EXPECT_EQ(SavedAmount("resource.Premium"), 100);
    // Stopping the server first makes the count final, and no callback can then use the local
    // counter after the test has returned.
    server.reset();
    EXPECT_EQ(failures, 1);
}

TEST_F(RobustnessTest, ASecondServerNeedsItsOwnFolderAndPort)
{
    Server::LocalServerOptions second = options;
    // Starts a server and stops it at once. It reads the options by reference, so each change
    // below counts for the next start, and the last one can use the second folder again because
    // the server before it is gone.
    const auto start = [&] { const Server::LocalServer other(second, game); };
    EXPECT_THAT(start, ThrowsMessage<std::runtime_error>(HasSubstr("already running")));

    second.DataFolder /= "other";
    EXPECT_NO_THROW(start());
    second.Port = server->Port();
    EXPECT_THAT(start, ThrowsMessage<std::runtime_error>(HasSubstr("cannot listen")));
    EXPECT_EQ(SavedAmount("resource.Premium"), 100);
}

TEST_F(RobustnessTest, OnlyItsOwnerMayReadTheDataFolder)
{
    namespace fs = std::filesystem;
    const auto modeOf = [](const fs::path& path) { return fs::status(path).permissions() & fs::perms::all; };
    const auto expectPrivate = [&] {
        EXPECT_EQ(modeOf(options.DataFolder), fs::perms::owner_all);
        for (const char* file : {"server.db", "server.db-wal", "server.db-shm", "server.lock"})
            EXPECT_EQ(modeOf(options.DataFolder / file), fs::perms::owner_read | fs::perms::owner_write) << file;
    };
    // Under this mask a plain create gives files 0644 and folders 0755, so the expected 0600 and
    // 0700 can only come from the server itself. The mask belongs to the whole process and is
    // therefore put back at the end.
    const mode_t usual = umask(022);
    server.reset();
    fs::remove_all(options.DataFolder);
    Restart();
    Register();
    expectPrivate();

    // As an older version left them.
    server.reset();
    // Files go from 0600 to 0644 and the folder below to 0774. The next start has to tighten what
    // already exists, not only what it creates.
    for (const auto& entry : fs::directory_iterator(options.DataFolder))
        fs::permissions(entry.path(), fs::perms::group_read | fs::perms::others_read, fs::perm_options::add);
    fs::permissions(options.DataFolder, fs::perms::group_all | fs::perms::others_read, fs::perm_options::add);
    Restart();
    Register();
    expectPrivate();
    umask(usual);
}

TEST_F(RobustnessTest, TheFoldersThatItMakesAboveItsDataFolderAreItsOwnersOnly)
{
    namespace fs = std::filesystem;
    const auto modeOf = [](const fs::path& path) { return fs::status(path).permissions() & fs::perms::all; };
    server.reset();
    const fs::path base = options.DataFolder;
    const fs::path above = base / "above";
    options.DataFolder = above / "further" / "data";
    // With no mask at all, a folder made without an explicit mode would be 0777. All three levels
    // are new, so each of them shows what the server asked for.
    const mode_t usual = umask(0);
    Restart();
    umask(usual);
    for (const fs::path& folder : {above, above / "further", options.DataFolder})
        EXPECT_EQ(modeOf(folder), fs::perms::owner_all) << folder;
    server.reset();
    options.DataFolder = base;
}

TEST_F(RobustnessTest, ADamagedDatabaseIsReportedAndLeftUntouched)
{
    constexpr std::size_t Page = 4096;
    constexpr std::size_t LastByteOfFormatVersion = 63;
    server.reset();
    // Read only after the server has closed the database, as SQLite may until then keep recent
    // changes in the -wal file beside it.
    const std::string good = Engine::Files::Read(DatabaseFile()).value();

    // In turn: no database at all, a file cut in half, a second page overwritten while the first
    // stays intact, and a sound file whose version number has its low byte set to 9.
    for (const std::string& damaged :
         {std::string(Page, 'x'), good.substr(0, good.size() / 2), std::string(good).replace(Page, Page, Page, 'x'),
          std::string(good).replace(LastByteOfFormatVersion, 1, "\x09")}) {
        Engine::Files::WriteAtomically(DatabaseFile(), damaged);
        EXPECT_THAT([&] { Restart(); }, ThrowsMessage<std::runtime_error>(HasSubstr(DatabaseFile().string())));
        // A plain comparison, so that a mismatch does not print two whole database files.
        EXPECT_TRUE(Engine::Files::Read(DatabaseFile()) == damaged);
    }

    Engine::Files::WriteAtomically(DatabaseFile(), good);
    Restart();
    EXPECT_EQ(SavedAmount("resource.Premium"), 100);
}

} // namespace
} // namespace Testing
