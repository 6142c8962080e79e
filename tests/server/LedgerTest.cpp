#include "game/network/converters/IdleNumberDtoConverter.h"
#include "game/network/wire/DtoConverterHelper.h"
#include "schema/batch.pb.h"
#include "schema/manager.pb.h"
#include "schema/modules/cheat.pb.h"
#include "schema/modules/socketserver.pb.h"
#include "schema/player.pb.h"
#include "schema/questline.pb.h"
#include "schema/startup.pb.h"
#include "server/storage/Database.h"
#include "tests/game/support/SampleDesign.h"
#include "tests/server/support/ServerTest.h"
#include "zavcore/network/StompMessage.h"

namespace Testing {
namespace {

using namespace Zavrinto::Game;
using DtoConverterHelper::ToDateTime;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using Zavrinto::Core::StompMessage;

const std::string First = "quarter.test_01";
const std::string InFirst = R"(quarter_definition_id: "quarter.test_01" city_definition_id: "city.default" )";
const std::string Food = R"(quarter_definition_id: "quarter.test_01" buildingSlot: BUILDING_SLOT_1 )";
const std::string Shop = R"(quarter_definition_id: "quarter.test_01" buildingSlot: BUILDING_SLOT_2 )";
const std::string FirstLine = R"(questline_id: "questline.test_01_0" )";
const std::string Home = R"(property_definition_id: "property.player_home" )";
const std::string FirstManager = R"(definition_id: "manager.test_01")";

std::string Task(const std::string& id)
{
    return FirstLine + "quest_task_id: '" + id + "'";
}

std::string Batch(std::initializer_list<std::pair<std::string, std::string>> requests)
{
    std::string text;
    for (const auto& [type, body] : requests)
        text += fmt::format("requests {{ [type.googleapis.com/{}] {{ {} }} }}", type, body);
    return text;
}

double AmountOf(const IdleNumberDTO& number)
{
    return IdleNumberDtoConverter::Convert(number).GetFloat();
}

class LedgerTest : public ServerTest {
protected:
    /// Earns 15 XP, 10 Special and nothing else.
    void CompleteFirstQuarter()
    {
        Act(Call::BuildingsPlace, Food, {{First, 0}});
        Act(Call::QuestlineCompletetask, Task("task.test_01_0_have"), {{First, 20}});
        Act(Call::QuestlineCompletetask, Task("task.test_01_0_earn"), {{First, 20}});
        Act(Call::QuestlineCompleteQuestline, FirstLine, {{First, 20}});
    }

    /// Starts with a food stand whose manager runs it from now on, and says when that was.
    Engine::DateTime StartWithAnAutomatedFoodStand()
    {
        StartWith("resource.manager_test_01", 1);
        Start();
        Act(Call::BuildingsPlace, Food, {{First, 0}});
        Act(Call::ProductionAutomate, Food, {{First, 4}});
        return clock();
    }

    std::map<std::string, TaskProgressionDTO> SavedTasks()
    {
        std::map<std::string, TaskProgressionDTO> tasks;
        const auto quests = Saved<QuestlinesPush>();
        for (const TaskProgressionDTO& task : quests.questlines().at(0).progress())
            tasks[task.task_definition().definition_id()] = task;
        return tasks;
    }

    Engine::DateTime FoodCollectedAt()
    {
        return ToDateTime(SavedQuarter().buildings().at(0).production().last_collection_time());
    }

    /// The idle currency of the first quarter, as a startup finds it before it books the time away.
    double Held() { return AmountOf(SavedQuarter().idle_resource().amount()); }

    /// The game's socket: the player is connected while it is open.
    class Connection {
    public:
        /// Opens its first socket at once, unless the game goes to the background before it does.
        explicit Connection(LedgerTest& test, bool openSocket = true)
            : Startup(test.Send(Call::Startup)), _port(test.server->Port())
        {
            if (openSocket)
                ComeBack(false);
        }

        /// Opens a socket again with the passcode of the startup, as the game does when it comes back from the
        /// background (`resumed`), saying when it went, or after a lost line; an older game does not say which.
        /// Returns once the server has answered the subscription, with whether it was granted.
        bool ComeBack(std::optional<bool> resumed = true, std::optional<Engine::DateTime> went = std::nullopt)
        {
            _socket.emplace(_port);
            StompMessage connect("CONNECT", {{"passcode", EntryOf<SocketLoginResponse>(Startup).token()}});
            if (resumed)
                connect.SetHeader("X-Resumed", *resumed ? "true" : "false");
            if (went)
                connect.SetHeader("X-Away-Since", std::to_string(went->Ticks()));
            _socket->Send(connect.ToString());
            _socket->Receive();
            _socket->Send(StompMessage("SUBSCRIBE", {{"destination", "/queue/"}, {"receipt", "hello"}}).ToString());
            return AwaitReceipt();
        }

        /// Returns once the server has answered it.
        void HeartBeat()
        {
            _socket->Send("\n");
            while (const auto frame = _socket->Receive()) {
                if (*frame == "\n")
                    return;
            }
        }

        /// Returns once the server has let the player go.
        void Close()
        {
            _socket->Send(StompMessage("DISCONNECT", {{"receipt", "bye"}}).ToString());
            AwaitReceipt();
        }

        /// The frame that follows, such as the chat's greeting after the receipt of a subscription.
        std::string NextCommand() { return StompMessage::FromMessage(_socket->Receive().value_or("")).Command(); }

        /// The game's startup, from before it booked the time away.
        const WrappedResponse Startup;

    private:
        bool AwaitReceipt()
        {
            while (const auto frame = _socket->Receive()) {
                const StompMessage message = StompMessage::FromMessage(*frame);
                if (message.Command() == "RECEIPT" || message.Command() == "ERROR")
                    return message.Command() == "RECEIPT";
            }
            return false;
        }

        std::uint16_t _port;
        std::optional<RawSocket> _socket;
    };

    /// Starts with the automated food stand and plays ten minutes with a socket open: what it earns a second then.
    double PlayTenMinutes()
    {
        StartWithAnAutomatedFoodStand();
        const double started = Held();
        {
            Connection game(*this);
            Wait(600);
            game.Close();
        }
        return (Held() - started) / 600;
    }

    WrappedResponse Cheat(const std::string& type, const std::map<std::string, std::string>& parameters = {})
    {
        std::string body = "type: '" + type + "'";
        for (const auto& [key, value] : parameters)
            body += fmt::format(" parameters {{ key: '{}' value: '{}' }}", key, value);
        return Send(Call::DevCheat, body);
    }
};

TEST_F(LedgerTest, ANewPlayerStartsInTheInitialQuarterWithItsFirstTasks)
{
    Start();

    const std::vector<std::string> types = TypesIn(Send(Call::Startup));
    EXPECT_THAT(std::vector(types.begin(), types.begin() + 11),
                ElementsAre("ServerTimeDTO", "FeatureFlagsResponse", "AbcohortResponse", "ResourceStartPush",
                            "PlayerChangedResponse", "StartupResponse", "ListManagerResponse", "BuffPush",
                            "QuestlinesPush", "ChestsAvailablePush", "ShopDTO"));
    EXPECT_EQ(Saved<PlayerChangedResponse>().level(), 1);
    EXPECT_EQ(SavedQuarter().definition_id(), First);
    EXPECT_EQ(AmountOf(SavedQuarter().idle_resource().amount()), 10);
    EXPECT_EQ(Saved<QuestlinesPush>().questlines().at(0).definition().components_size(), 2);
    EXPECT_EQ(SavedTasks().size(), 2);
    EXPECT_EQ(AmountOf(SavedTasks().at("task.test_01_0_earn").progress()), 0);

    EXPECT_GT(EntryOf<GameDesignResponse>(Send(Call::Gamedesign, "checksum: 'invalid'")).content_size(), 0);
    EXPECT_EQ(EntryOf<GameDesignResponse>(Send(Call::Gamedesign, "checksum: 'sample-1'")).content_size(), 0);
}

TEST_F(LedgerTest, TheShippedGameCanBeServed)
{
    game = Zavrinto::Server::LoadSampleGame();
    Start();

    Act(Call::BuildingsPlace, Food, {{First, 0}});
    EXPECT_EQ(SavedQuarter().buildings_size(), 1);
    EXPECT_FALSE(SavedTasks().empty());
}

TEST_F(LedgerTest, BooksAGameFromTheFirstBuildingToAPrestigeAndKeepsIt)
{
    StartWith("resource.City", 270);
    Start();
    CompleteFirstQuarter();
    EXPECT_EQ(SavedQuarter().state(), COMPLETE);
    EXPECT_EQ(Saved<QuestlinesPush>().questlines_size(), 0);

    Act(Call::PlayerLevelLevelUp, "currentLevel: 1");
    EXPECT_EQ(Saved<PlayerChangedResponse>().level(), 2);
    EXPECT_EQ(Saved<PlayerChangedResponse>().xp(), 5);
    EXPECT_EQ(SavedAmount("resource.XP"), 15);
    EXPECT_EQ(SavedAmount("resource.Premium"), 5);

    Act(Call::PropertyBuild, Home + "city_definition_id: 'city.default'");
    EXPECT_EQ(Try(Call::StructureBuild, Home + "slot: BUILDING_SLOT_2").error(), REQUIREMENT_NOT_MET);
    Act(Call::StructureBuild, Home + "slot: BUILDING_SLOT_1");
    Act(Call::StructureBuild, Home + "slot: BUILDING_SLOT_2");
    const BuffDTO pool = Saved<BuffPush>().buffs().at(0);
    EXPECT_EQ(pool.source().definition_id(), "structure.player_home_pool_01");
    EXPECT_EQ(pool.impact().calculation_type(), MULTIPLY_INDIVIDUALLY);
    EXPECT_EQ(pool.target().player_id(), me.accountId);
    EXPECT_THAT(pool.target().definition_set_ids(), ElementsAre("set.buffTarget_city"));

    // 60 seconds since the completion, at 0.5 a second, doubled by the pool.
    Wait(54);
    Act(Call::QuarterCollect, InFirst);
    EXPECT_EQ(SavedAmount("resource.City"), 60);

    // The income that is due pays the rest of the price.
    const std::string prestige = InFirst + "prestige_definition_id: 'prestige.test_01_1'";
    EXPECT_EQ(Try(Call::QuarterPrestige, prestige, {{First, 10}}).error(), NOT_ENOUGH_RESOURCES);
    Wait(41);
    Act(Call::QuarterPrestige, prestige, {{First, 10}});
    EXPECT_EQ(SavedAmount("resource.City"), 3);
    EXPECT_EQ(SavedQuarter().state(), PRESTIGING);
    EXPECT_EQ(SavedQuarter().buildings_size(), 0);
    EXPECT_EQ(AmountOf(SavedTasks().at("task.test_01_1_earn").progress()), 0) << "what it opens with is no income";

    const std::string before = SavedGame();
    Restart();
    EXPECT_EQ(SavedGame(), before);
    EXPECT_THAT(Saved<StartupResponse>().cities().cities(0).introducedbuildings(), ElementsAre(res_food));
}

TEST_F(LedgerTest, TheNextQuarterNeedsTheFirstCompleteAndItsLevel)
{
    Start();
    const std::string second = "quarter_definition_id: 'quarter.test_02' city_definition_id: 'city.default'";
    EXPECT_EQ(Try(Call::QuarterBuild, second).error(), NOT_ALLOWED);
    CompleteFirstQuarter();
    EXPECT_EQ(Try(Call::QuarterBuild, second).error(), REQUIREMENT_NOT_MET);
    Act(Call::PlayerLevelLevelUp, "currentLevel: 1");

    Act(Call::QuarterBuild, second, {{First, 20}, {"quarter.test_02", 10}});
    EXPECT_EQ(AmountOf(SavedQuarter(1).idle_resource().amount()), 10);
    EXPECT_TRUE(SavedTasks().contains("task.test_02_0_have"));
    EXPECT_EQ(AmountOf(SavedTasks().at("task.test_02_0_earn").progress()), 0) << "what it opens with is no income";
}

TEST_F(LedgerTest, RefusesTheImpossibleAndChangesNothing)
{
    Start();
    Act(Call::BuildingsPlace, Shop, {{First, 0}});
    const std::string before = SavedGame();

    const std::tuple<Call, std::string, ErrorType> cases[] = {
        {Call::BuildingsPlace, Shop, NOT_ALLOWED},
        {Call::BuildingsPlace, "quarter_definition_id: 'quarter.test_01' buildingSlot: 7", NOT_FOUND},
        {Call::BuildingsUpgrade, Food + "levels_to_upgrade: 1", NOT_FOUND},
        {Call::BuildingsUpgrade, Shop + "levels_to_upgrade: -1", NOT_ALLOWED},
        {Call::BuildingsUpgrade, Shop + "levels_to_upgrade: 2147483647", NOT_ALLOWED},
        {Call::ProductionAutomate, Shop, REQUIREMENT_NOT_MET},
        {Call::QuestlineCompletetask, Task("task.test_01_0_have"), NOT_FINISHED},
        {Call::QuestlineCompletetask, Task("task.test_01_0_upgrade"), NOT_ALLOWED},
        {Call::QuestlineCompleteQuestline, FirstLine, NOT_FINISHED},
        {Call::QuarterCollect, InFirst, NOT_FINISHED},
        {Call::PlayerLevelLevelUp, "currentLevel: 1", NOT_ENOUGH_RESOURCES},
        {Call::ManagersUpgrade, FirstManager, NOT_FOUND},
        {Call::ShopBuyPremiumOffer, "product_id: 'cards'", NOT_ENOUGH_RESOURCES},
        {Call::ChestOpen, "entity_id: 1", NOT_ALLOWED},
        {Call::UpgradeFinish, "upgrade_definition_id: 'upgrade.market'", NOT_FOUND},
        {Call::DevCheat, "type: 'increase-level'", NOT_ALLOWED},
    };
    for (const auto& [call, body, error] : cases)
        EXPECT_EQ(Try(call, body, {{First, 99}}).error(), error) << RequestMapping::NameOf(call) << " " << body;
    EXPECT_EQ(SavedGame(), before);
}

TEST_F(LedgerTest, AutomatedBuildingsEarnInFullWhileThePlayerIsConnectedAndUpToTheLimitWhileAway)
{
    const Engine::DateTime automated = StartWithAnAutomatedFoodStand();

    const double earnedBefore = AmountOf(SavedTasks().at("task.test_01_0_earn").progress());

    // Two hours of play, twice the quarter's limit for time away, and then a restart at once.
    Connection game(*this);
    Wait(7200);
    game.Close();
    const double played = Held();
    EXPECT_EQ(FoodCollectedAt(), automated.AddSeconds(7200));
    EXPECT_GT(played, 4);
    EXPECT_EQ(Held(), played) << "a restart at once earns nothing new";
    EXPECT_EQ(AmountOf(SavedTasks().at("task.test_01_0_earn").progress()) - earnedBefore, played - 4);

    // Away for as long, of which an hour counts; the startup answers with what the client is to work it out from.
    Wait(7200);
    const QuarterDTO offered = EntryOf<StartupResponse>(Send(Call::Startup)).cities().cities(0).quarters(0);
    EXPECT_EQ(AmountOf(offered.idle_resource().amount()), played);
    EXPECT_EQ(ToDateTime(offered.buildings(0).production().last_collection_time()), automated.AddSeconds(7200));
    EXPECT_EQ(Held() - played, (played - 4) / 2);
    EXPECT_EQ(FoodCollectedAt(), clock());
}

TEST_F(LedgerTest, PlayIsBookedAsItGoesSoThatACrashOfTheWholeProgramLosesAtMostAMinuteOfIt)
{
    const Engine::DateTime automated = StartWithAnAutomatedFoodStand();
    const double earnedBefore = AmountOf(SavedTasks().at("task.test_01_0_earn").progress());

    // Ten minutes of play, with a heart-beat every 20 seconds, and the game and its server die 50 seconds after the
    // last booking. Two hours later the time away counts from that booking, and up to the quarter's limit.
    {
        Connection game(*this);
        for (int beat = 0; beat < 32; ++beat) {
            Wait(20);
            game.HeartBeat();
        }
        Wait(10);
        server->Kill();
    }
    Wait(7200);
    Restart();
    Connection game(*this);
    const QuarterDTO offered = EntryOf<StartupResponse>(game.Startup).cities().cities(0).quarters(0);
    const double played = AmountOf(offered.idle_resource().amount());
    const double perCycle = (played - 4) / 300;
    EXPECT_GT(perCycle, 0);
    EXPECT_EQ(ToDateTime(offered.buildings(0).production().last_collection_time()), automated.AddSeconds(600));

    // While the welcome-back pay-out of an hour's cycles is due, a booking of play leaves it so: the client's word on
    // what it held before the pay-out is still not taken. The farewell books only what came after the last booking.
    Wait(60);
    game.HeartBeat();
    Act(Call::ManagersViewedNew, "manager_definition: 'manager.test_01'", {{First, played + 1}});
    Wait(29);
    game.Close();
    const double held = Held();
    EXPECT_NEAR(held, played + perCycle * (1800 + 45), held * 1e-6);
    EXPECT_NEAR(AmountOf(SavedTasks().at("task.test_01_0_earn").progress()) - earnedBefore, held - 4, held * 1e-6);
}

TEST_F(LedgerTest, TheWelcomeBackPayOutHoldsUntilTheClientHasPaidItAndTheVideoDoublesItOnce)
{
    StartWithAnAutomatedFoodStand();
    Wait(600);
    Send(Call::Startup);
    const double payOut = Held() - 4;
    ASSERT_GT(payOut, 0);

    // While the dialog is open the client reports what it held before the pay-out, and the video doubles it.
    Wait(600);
    Send(Call::Startup);
    const double before = 4 + payOut;
    const std::string viewed = "manager_definition: 'manager.test_01'";
    Act(Call::AdsPlayRewardedVideoAd, "adDefinition: 'ads.ads_welcome_back'", {{First, before + 1}});
    Act(Call::ManagersViewedNew, viewed, {{First, before + 2}});
    Act(Call::AdsRewardVideoAd, "adDefinition: 'ads.ads_welcome_back'", {{First, before + 3}});
    Act(Call::AdsRewardVideoAd, "adDefinition: 'ads.ads_welcome_back'", {{First, before + 4}});
    Act(Call::ManagersViewedNew, viewed, {{First, before + 5}});
    const double doubled = before + 2 * payOut;
    EXPECT_EQ(Held(), doubled);

    // Once the client holds more, it has caught up, and its word counts again.
    Act(Call::ManagersViewedNew, viewed, {{First, doubled + 10}});
    Act(Call::ManagersViewedNew, viewed, {{First, 7}});
    EXPECT_EQ(Held(), 7);
}

TEST_F(LedgerTest, TimeInTheBackgroundIsTimeAwayAndComingBackIsBookedAsAStartIs)
{
    // Every look at the ledger is a start of the game, so the game is watched only before and after.
    const double perSecond = PlayTenMinutes();
    const double played = Held();
    ASSERT_GT(perSecond, 0);
    const double cycle = perSecond * 2;
    const std::string welcomeVideo = "adDefinition: 'ads.ads_welcome_back'";

    // A minute of play, an hour and a half in the background of which an hour counts, and the welcome back of coming
    // back doubled by the video. The client reports what it held before it was paid.
    {
        Connection game(*this);
        Wait(60);
        game.Close();
        Wait(5400);
        game.ComeBack();
        Act(Call::AdsRewardVideoAd, welcomeVideo, {{First, played + 1}});
        game.Close();
    }
    const double cameBack = played + perSecond * (60 + 2 * 3600);
    EXPECT_NEAR(Held(), cameBack, cycle);

    // A start's own socket is no coming back: the video doubles the start's pay-out.
    Wait(600);
    {
        Connection game(*this);
        Act(Call::AdsRewardVideoAd, welcomeVideo, {{First, cameBack + 1}});
        game.Close();
    }
    EXPECT_NEAR(Held(), cameBack + perSecond * 2 * 600, 2 * cycle);
}

TEST_F(LedgerTest, ALostLineIsNoReturnAndTheStartsWelcomeBackStaysToBeDoubled)
{
    struct Case {
        const char* name;
        std::optional<bool> resumed;
        /// Without a socket, before it opens one again.
        double gap;
    };
    const Case cases[] = {
        {"the line drops for a second", false, 1},
        {"two minutes in the background", true, 120},
        {"two minutes in the background, told by an older game", std::nullopt, 120},
    };
    const double perSecond = PlayTenMinutes();
    double held = Held();
    ASSERT_GT(perSecond, 0);
    const double welcome = perSecond * 3600;

    // Three hours away, of which an hour counts. Ten seconds into the start's welcome back the socket goes, and
    // comes back; then the video doubles the newest welcome back. The game reports what it held before that one
    // was paid: on a return it has paid the start's plainly.
    for (const Case& test : cases) {
        Wait(3 * 3600);
        {
            Connection game(*this);
            Wait(10);
            game.Close();
            Wait(test.gap);
            ASSERT_TRUE(game.ComeBack(test.resumed));
            const bool returned = test.resumed != false;
            Act(Call::AdsRewardVideoAd, "adDefinition: 'ads.ads_welcome_back'",
                {{First, held + (returned ? welcome : 0) + 1}});
            game.Close();
            const double seen = returned ? held + welcome + perSecond * (10 + 2 * test.gap + 1)
                                         : held + 2 * welcome + perSecond * (10 + test.gap + 1);
            held = Held();
            EXPECT_NEAR(held, seen, perSecond * 4) << test.name;
        }
    }
}

/// The reward of the welcome-back video as the game claims it, naming the end of the time away that its dialog offers.
std::string WelcomeVideoFor(Engine::DateTime ended)
{
    return fmt::format("adDefinition: 'ads.ads_welcome_back' welcomeBackEnded {{ {} }}",
                       DtoConverterHelper::ToTimestamp(ended).ShortDebugString());
}

TEST_F(LedgerTest, TheVideoDoublesTheWelcomeBackThatTheGameNamesWhateverCameAfterIt)
{
    enum class Named { TheStart, TheReturn };
    struct Case {
        const char* name;
        /// Seconds in the background, 5 s after a start that was 20 minutes away.
        double background;
        Named named;
        /// Only a return that the game may offer, once the welcome-back time of 60 s has passed, less the 5 s by
        /// which the server hears of a pause late, is kept for the video.
        bool offered = true;
        /// Seconds by which the game's clock runs ahead of the server's.
        double ahead = 0;
        /// Each after 5 s of play. The server keeps 64 welcome backs: the start's and 64 returns are one past that.
        int returns = 1;
    };
    const Case cases[] = {
        {"a return of 57 s paid at once, and the start's welcome back", 57, Named::TheStart},
        {"64 returns of 57 s paid at once, and the start's welcome back", 57, Named::TheStart, true, 0, 64},
        {"a return of 62 s, then 64 of 57 s, and the 62 s one's welcome back", 57, Named::TheReturn, true, 0, 65},
        {"a return of 62 s paid at once while the start's dialog waits, and the start's", 62, Named::TheStart},
        {"a return of 62 s, and its own welcome back", 62, Named::TheReturn},
        {"a return of 56 s, within the server's tolerance", 56, Named::TheReturn},
        {"a return of 54 s, which the game pays at once", 54, Named::TheReturn, false},
        {"a return of 62 s, named by a clock 3 s ahead", 62, Named::TheReturn, true, 3},
    };
    const double perSecond = PlayTenMinutes();
    ASSERT_GT(perSecond, 0);
    for (const Case& test : cases) {
        const double held = Held();
        Wait(20 * 60);
        Connection game(*this);
        const Engine::DateTime stamp =
            ToDateTime(EntryOf<StartupResponse>(game.Startup).cities().cities(0).last_update());
        // Of several returns, the first is the one named, and takes 5 s longer.
        const double firstLonger = test.returns > 1 && test.named == Named::TheReturn ? 5 : 0;
        Engine::DateTime cameBack;
        for (int number = 0; number < test.returns; ++number) {
            Wait(5);
            game.Close();
            Wait(test.background + (number == 0 ? firstLonger : 0));
            if (number == 0)
                cameBack = clock();
            ASSERT_TRUE(game.ComeBack()) << test.name;
        }
        const Engine::DateTime named = (test.named == Named::TheStart ? stamp : cameBack).AddSeconds(test.ahead);
        const WrappedResponse reward = Try(Call::AdsRewardVideoAd, WelcomeVideoFor(named), {{First, held}});
        EXPECT_EQ(reward.error(), test.offered ? NONE : NOT_ALLOWED) << test.name;
        game.Close();

        const double doubled = !test.offered                   ? 0
                               : test.named == Named::TheStart ? 20 * 60
                                                               : test.background + firstLonger;
        const double away = test.returns * (5 + test.background) + firstLonger;
        EXPECT_NEAR(Held() - held, perSecond * (20 * 60 + away + doubled), 2 * perSecond) << test.name;
    }
}

TEST_F(LedgerTest, AGameThatSaysWhichPayOutsItHoldsIsOwedTheRestWhateverElseItEarned)
{
    enum class Then { TheVideo, Collect, OnTheMap };
    struct Case {
        const char* name;
        /// Earned beside the welcome back before the dialog opens, in seconds of the start's pay-out of 20 minutes.
        double gain;
        Then then;
        /// The game acts once more after it has paid, before it quits.
        bool actsAfter = false;
    };
    const Case cases[] = {
        {"more than the offer collected by hand, the video, a quit at once", 1500, Then::TheVideo},
        {"more than the offer collected by hand, Collect, a quit at once", 1500, Then::Collect},
        {"less than the offer collected by hand, the video, a quit at once", 600, Then::TheVideo},
        {"less than the offer collected by hand, Collect, a quit at once", 600, Then::Collect},
        {"the video, and an action after it", 600, Then::TheVideo, true},
        {"Collect, and an action after it", 1500, Then::Collect, true},
        {"an action on the city map, after a few minutes there", 0, Then::OnTheMap},
    };
    const double perSecond = PlayTenMinutes();
    ASSERT_GT(perSecond, 0);
    const std::string viewed = "manager_definition: 'manager.test_01'";
    for (const Case& test : cases) {
        const double held = Held();
        Wait(20 * 60);
        Connection game(*this);
        const Engine::DateTime stamp =
            ToDateTime(EntryOf<StartupResponse>(game.Startup).cities().cities(0).last_update());
        const double offered = perSecond * 20 * 60;
        const double gain = perSecond * test.gain;
        // The quarter open, its start's welcome back on offer, and a gain beside it; or the city map, where the
        // quarter has been paid for nothing yet, and what it makes meanwhile is booked as play.
        const Welcomed onTheMap{.Collecting = false};
        double seen = held + gain;
        if (test.then == Then::OnTheMap) {
            for (int minute = 0; minute < 3; ++minute) {
                Wait(60);
                game.HeartBeat();
            }
            seen += perSecond * 180;
        }
        welcomed[First] = test.then == Then::OnTheMap ? onTheMap : Welcomed{.Until = stamp, .Offered = stamp};
        Act(Call::ManagersViewedNew, viewed, {{First, held + gain}});
        if (test.then == Then::TheVideo)
            Act(Call::AdsRewardVideoAd, WelcomeVideoFor(stamp), {{First, held + gain}});
        // On the city map, the next start shows what the player has yet to see.
        seen += offered * (test.then == Then::TheVideo ? 2 : 1);
        welcomed[First] = test.then == Then::OnTheMap ? onTheMap : Welcomed{.Until = stamp};
        if (test.actsAfter)
            Act(Call::ManagersViewedNew, viewed, {{First, seen}});
        game.Close();
        welcomed.clear();

        // What the player saw, and what the quarter made in the seconds that the game was open.
        EXPECT_NEAR(Held(), seen, perSecond * 8) << test.name;
    }
}

TEST_F(LedgerTest, AReturnThatTheGameNamesBeforeItsSocketSaysSoIsBookedThen)
{
    enum class First { TheVideo, AnAction, TheSocket };
    struct Case {
        const char* name;
        First first;
        /// Seconds in the background.
        double background;
        bool withVideo = true;
    };
    const Case cases[] = {
        {"the video before the socket", First::TheVideo, 120},
        {"a tap in the dialog's delay before the socket, then the video", First::AnAction, 120},
        {"a tap in the dialog's delay before the socket, then Collect", First::AnAction, 120, false},
        {"a short return paid at once, named before the socket", First::AnAction, 30, false},
        {"the socket first, then the video", First::TheSocket, 120},
    };
    const double perSecond = PlayTenMinutes();
    ASSERT_GT(perSecond, 0);
    const std::string viewed = "manager_definition: 'manager.test_01'";
    for (const Case& test : cases) {
        const double held = Held();
        Connection game(*this);
        const Engine::DateTime stamp =
            ToDateTime(EntryOf<StartupResponse>(game.Startup).cities().cities(0).last_update());
        welcomed[::Testing::First] = {.Until = stamp};
        Wait(5);
        game.Close();
        Wait(test.background);
        const Engine::DateTime cameBack = clock();
        const bool offered = test.background > 60;
        const double payOut = perSecond * test.background;
        welcomed[::Testing::First] =
            offered ? Welcomed{.Until = cameBack, .Offered = cameBack} : Welcomed{.Until = cameBack};
        const double paidAtOnce = offered ? 0 : payOut;
        if (test.first == First::TheSocket)
            ASSERT_TRUE(game.ComeBack()) << test.name;
        if (test.first == First::AnAction)
            Act(Call::ManagersViewedNew, viewed, {{::Testing::First, held + paidAtOnce}});
        if (test.withVideo)
            Act(Call::AdsRewardVideoAd, WelcomeVideoFor(cameBack), {{::Testing::First, held + paidAtOnce}});
        // The socket books nothing more for a return booked already.
        if (test.first != First::TheSocket)
            ASSERT_TRUE(game.ComeBack()) << test.name;
        game.Close();
        welcomed.clear();

        const double factor = offered && test.withVideo ? 2 : 1;
        EXPECT_NEAR(Held() - held, perSecond * 5 + payOut * factor, perSecond * 6) << test.name;
    }
}

TEST_F(LedgerTest, AStartThatGoesToTheBackgroundBeforeItsFirstSocketIsAwayFromWhenItWent)
{
    enum class Says { OnItsSocket, OverHttpFirst, Nothing };
    struct Case {
        const char* name;
        /// Seconds from the startup to the pause, which the game pays as play.
        double played;
        /// Where the game says when it went.
        Says says;
    };
    const Case cases[] = {
        {"30 s of play before the pause", 30, Says::OnItsSocket},
        {"10 min of play before the pause", 600, Says::OnItsSocket},
        {"10 min of play, and the video before the socket", 600, Says::OverHttpFirst},
        {"10 min of play, from a game that does not say when it went", 600, Says::Nothing},
    };
    const double perSecond = PlayTenMinutes();
    ASSERT_GT(perSecond, 0);
    for (const Case& test : cases) {
        const double held = Held();
        Connection game(*this, false);
        Wait(test.played);
        const Engine::DateTime went = clock();
        Wait(1800);
        const Engine::DateTime cameBack = clock();
        if (test.says == Says::OverHttpFirst) {
            // It has paid the play before it went, and offers the time away.
            welcomed[First] = {.Until = cameBack, .Offered = cameBack, .UntilLeft = went};
            Act(Call::AdsRewardVideoAd, WelcomeVideoFor(cameBack), {{First, held + perSecond * test.played}});
        }
        ASSERT_TRUE(game.ComeBack(true, test.says == Says::OnItsSocket ? std::optional(went) : std::nullopt))
            << test.name;
        if (test.says != Says::OverHttpFirst)
            Act(Call::AdsRewardVideoAd, WelcomeVideoFor(cameBack), {{First, held}});
        game.Close();
        welcomed.clear();

        // The video doubles the half hour away; without the moment the server counts it from the startup.
        const double away = test.says != Says::Nothing ? 1800 : 1800 + test.played;
        EXPECT_NEAR(Held() - held, perSecond * (test.played + 1800 + away + 1), perSecond * 4) << test.name;
    }
}

TEST_F(LedgerTest, AnotherGamesStartWithinAReturnKeepsItsOwnWelcomeBack)
{
    const double perSecond = PlayTenMinutes();
    ASSERT_GT(perSecond, 0);
    const double held = Held();

    // A goes to the background; two minutes later B starts, and a minute after that A comes back while B plays, so
    // that B's start lies within A's return, which pays nothing. Then each takes the video of its own welcome back.
    Connection a(*this);
    a.Close();
    const Engine::DateTime aWent = clock();
    Wait(120);
    Connection b(*this);
    const Engine::DateTime bStarted = ToDateTime(EntryOf<StartupResponse>(b.Startup).cities().cities(0).last_update());
    Wait(60);
    ASSERT_TRUE(a.ComeBack());
    const Engine::DateTime aCameBack = clock();
    Act(Call::AdsRewardVideoAd, WelcomeVideoFor(bStarted), {{First, held}});
    Act(Call::AdsRewardVideoAd, WelcomeVideoFor(aCameBack), {{First, held}});
    a.Close();
    b.Close();
    EXPECT_NEAR(Held() - held, perSecond * (2 * 120 + 60), 2 * perSecond);
    EXPECT_EQ(Try(Call::AdsRewardVideoAd, WelcomeVideoFor(aWent.AddSeconds(-300)), {{First, held}}).error(),
              NOT_ALLOWED)
        << "a moment of play";
    EXPECT_EQ(Try(Call::AdsRewardVideoAd,
                  "adDefinition: 'ads.ads_welcome_back' welcomeBackEnded { seconds: 9223372036854775807 }")
                  .error(),
              NOT_ALLOWED)
        << "no moment at all";
}

TEST_F(LedgerTest, TheWelcomeBacksStillDueOutlastARestartOfTheServerAndAnOlderFilesIsKept)
{
    enum class File { ThisOne, BeforeStandings, BeforeSeveral };
    const double perSecond = PlayTenMinutes();
    ASSERT_GT(perSecond, 0);
    for (const File file : {File::ThisOne, File::BeforeStandings, File::BeforeSeveral}) {
        const double held = Held();
        Wait(20 * 60);
        Engine::DateTime stamp;
        {
            Connection game(*this);
            stamp = ToDateTime(EntryOf<StartupResponse>(game.Startup).cities().cities(0).last_update());
            game.Close();
        }
        if (file != File::ThisOne) {
            Zavrinto::Server::Database storage(options.DataFolder / "server.db", [](const std::string&) {});
            // An older server kept no more of each than its span, its pay-out and when it was offered.
            storage.Execute("ALTER TABLE ledger_welcome_backs DROP COLUMN standing");
            storage.Execute("ALTER TABLE ledger_welcome_backs DROP COLUMN offerable");
            storage.Execute("ALTER TABLE ledger_welcome_backs DROP COLUMN doubled");
            storage.Execute("ALTER TABLE ledger_welcome_backs DROP COLUMN carried");
            storage.Execute("ALTER TABLE ledger_welcome_backs DROP COLUMN within_leeway");
        }
        if (file == File::BeforeSeveral) {
            // An even older one kept the newest offered welcome back alone, beside the marks.
            Zavrinto::Server::Database storage(options.DataFolder / "server.db", [](const std::string&) {});
            storage.Execute("UPDATE ledger_marks SET welcome_back_offered = 1, welcome_back = (SELECT pay_out FROM "
                            "ledger_welcome_backs ORDER BY position DESC LIMIT 1)");
            storage.Execute("DELETE FROM ledger_welcome_backs");
        }
        Restart();
        // An older game names none, and takes the newest.
        Act(Call::AdsRewardVideoAd,
            file == File::BeforeSeveral ? std::string("adDefinition: 'ads.ads_welcome_back'") : WelcomeVideoFor(stamp),
            {{First, held}});
        EXPECT_NEAR(Held() - held, perSecond * 2 * 20 * 60, 2 * perSecond) << static_cast<int>(file);
    }
}

TEST_F(LedgerTest, EachSpanOfTimeIsPaidOnceWhateverNumberOfGamesThePlayerRuns)
{
    struct Case {
        const char* name;
        /// Game A goes to the background this often, while B plays with a heart-beat each minute.
        int pauses;
        /// Minutes that A spends in the background each time, and that B plays of them before it quits.
        int away;
        int played;
    };
    const Case cases[] = {
        {"B plays ten minutes of A's three hours away", 1, 180, 10},
        {"B plays all of A's three hours away", 1, 180, 180},
        {"B plays while A goes away for 61 minutes, three times", 3, 61, 61},
    };
    const double perSecond = PlayTenMinutes();
    ASSERT_GT(perSecond, 0);

    // A comes back, takes the video that it offers for its own time away, and plays a minute.
    for (const Case& test : cases) {
        const double held = Held();
        Connection a(*this);
        Connection b(*this);
        for (int pause = 0; pause < test.pauses; ++pause) {
            a.Close();
            for (int beat = 0; beat < test.played; ++beat) {
                Wait(60);
                b.HeartBeat();
            }
            if (test.played < test.away) {
                b.Close();
                Wait(60 * (test.away - test.played));
            }
            ASSERT_TRUE(a.ComeBack());
            Act(Call::AdsRewardVideoAd, "adDefinition: 'ads.ads_welcome_back'", {{First, held}});
        }
        Wait(59);
        a.HeartBeat();
        a.Close();
        if (test.played == test.away)
            b.Close();
        // The return pays the hour that no game played, or nothing, and the video doubles that.
        const double returnPays = test.played < test.away ? 3600 : 0;
        EXPECT_NEAR(Held() - held, perSecond * (test.pauses * test.played * 60 + 2 * returnPays + 60), perSecond * 4)
            << test.name;
    }
}

TEST_F(LedgerTest, TheVideoOfAStartsWelcomeBackIsPaidOnlyOnceTheWelcomeBackTimeHasPassedSinceThePlayerPlayed)
{
    struct Case {
        const char* name;
        bool crash;
        /// Seconds from the last booking of play to the start.
        double away;
        bool offered;
    };
    // The welcome-back time is 60 s. A crash of the whole program leaves the last check-in as the end of play.
    const Case cases[] = {
        {"a quit, and a start 4 s later", false, 4, false},
        {"a quit, and a start 2 min later", false, 120, true},
        {"a crash 10 s after a check-in, and a start 4 s later", true, 14, false},
        {"a crash 10 s after a check-in, and a start a minute later", true, 70, true},
    };
    const double perSecond = PlayTenMinutes();
    ASSERT_GT(perSecond, 0);
    const std::string welcomeVideo = "adDefinition: 'ads.ads_welcome_back'";

    for (const Case& test : cases) {
        {
            Connection game(*this);
            Wait(60);
            game.HeartBeat();
            if (test.crash) {
                Wait(10);
                server->Kill();
            } else {
                game.Close();
            }
        }
        Wait(test.away - (test.crash ? 10 : 0));
        if (test.crash)
            Restart();
        Connection game(*this);
        const double held =
            AmountOf(EntryOf<StartupResponse>(game.Startup).cities().cities(0).quarters(0).idle_resource().amount());
        const WrappedResponse reward = Try(Call::AdsRewardVideoAd, welcomeVideo, {{First, held}});
        EXPECT_EQ(reward.error(), test.offered ? NONE : NOT_ALLOWED) << test.name;
        game.Close();
        // What the start paid stays paid either way, and only an offered video doubles it.
        const double payOut = perSecond * test.away;
        EXPECT_NEAR(Held() - held, payOut * (test.offered ? 2 : 1) + perSecond, 2 * perSecond) << test.name;
    }
}

TEST_F(LedgerTest, AReturnWhoseBookingFailsIsReportedAndStillSubscribed)
{
    // The server outlives this body, and its thread says farewell to the socket after it.
    const auto failures = std::make_shared<std::vector<std::string>>();
    options.OnError = [failures](const std::string& message) { failures->push_back(message); };
    StartWithAnAutomatedFoodStand();
    Connection game(*this);
    game.Close();
    Wait(600);
    {
        Zavrinto::Server::Database storage(options.DataFolder / "server.db", [](const std::string&) {});
        storage.Execute("UPDATE ledger_marks SET welcome_back = x'ff'");
    }
    EXPECT_TRUE(game.ComeBack());
    EXPECT_EQ(game.NextCommand(), "MESSAGE") << "the chat's greeting";
    EXPECT_THAT(*failures, ElementsAre(HasSubstr("arrival")));
}

TEST_F(LedgerTest, AnAdIsPaidOnlyWhenTheGameWouldOfferIt)
{
    StartWithAnAutomatedFoodStand();
    const std::string special = "adDefinition: 'ads.ads_special_currency'";

    // The special currency's interval is 600 s, and each game of the player counts its own.
    const Zavrinto::Core::PortalPlayPayload login{.network = "ZAVRINTO_PORTAL", .token = me.name + ":" + me.password};
    const Login other = Login::FromJson(PostJson("/core/api/account/play", login.ToJson()).Body);
    Act(Call::AdsRewardVideoAd, special);
    Wait(300);
    EXPECT_EQ(Try(Call::AdsRewardVideoAd, special).error(), NOT_ALLOWED);
    EXPECT_EQ(Send(other, Call::AdsRewardVideoAd, special, SyncHeader({})).error(), NONE) << "another game";
    Wait(295);
    Act(Call::AdsRewardVideoAd, special);
    EXPECT_EQ(SavedAmount("resource.Special"), 3 * 15);

    // A return within the welcome-back time of 60 s pays at once and offers no video. The game reports what it
    // holds before each pause, so no earlier welcome back is still due.
    const std::string viewed = "manager_definition: 'manager.test_01'";
    Connection game(*this);
    for (const auto& [away, offered] : {std::pair(30, false), std::pair(58, true), std::pair(120, true)}) {
        Act(Call::ManagersViewedNew, viewed, {{First, 1e6 * away}});
        game.Close();
        Wait(away);
        const Engine::DateTime cameBack = clock();
        ASSERT_TRUE(game.ComeBack());
        EXPECT_EQ(Try(Call::AdsRewardVideoAd, WelcomeVideoFor(cameBack)).error(), offered ? NONE : NOT_ALLOWED) << away;
    }
}

TEST_F(LedgerTest, MeasuresEveryKindOfTask)
{
    // Each task exists twice: once open from the start, and once opened after the play by collecting a gate.
    struct Case {
        std::string Type;
        std::string Subject;
        double FromStart;
        double WhenOpenedLate;
    };
    const std::string food = "building_definition_id: 'building.res_food_01'";
    const std::string coins = "resource_definition_id: 'resource.SoftCurrency'";
    const std::string manager = "manager_definition_id: 'manager.test_01'";
    const Case cases[] = {
        {"AchieveBuildingMilestoneTaskAbsoluteDTO", food, 2, 2},
        {"AchieveBuildingsMilestoneTaskAbsoluteDTO", "target_milestone: 2", 1, 1},
        {"AutomateBuildingTaskAbsoluteDTO", food, 1, 1},
        {"HaveBuildingTaskAbsoluteDTO", food, 3, 1},
        {"UpgradeBuildingTaskAbsoluteDTO", food, 5, 5},
        {"UpgradeBuildingsTaskAbsoluteDTO", "", 6, 6},
        {"UpgradeManagerTaskAbsoluteDTO", manager, 2, 2},
        {"UpgradeManagerTaskRelativeDTO", manager, 1, 0},
        {"UpgradeManagersTaskRelativeDTO", "", 1, 0},
        {"GetManagerCardsTaskRelativeDTO", "", 2, 0},
        {"GetResourceTaskRelativeDTO", "resource_definition_id: 'resource.Special'", 1 + 2, 0},
        {"SpendResourceTaskRelativeDTO", coins, 10 + 22 + 58 + 100 + 50, 0},
        {"GetDynamicResourceTaskRelativeDTO", coins, 240 + 30 - 10, 0},
    };
    std::string quests;
    for (const Case& task : cases) {
        quests += fmt::format(R"(
            components {{ Any(QuestComponentDTO) {{ id: "early{0}"
                tasks {{ Any({0}) {{ {1} quest_task {{ id: "{0}" }} }} }} }} }}
            components {{ Any(QuestComponentDTO) {{ id: "late{0}"
                tasks {{ Any(GetManagerCardsTaskRelativeDTO) {{ quest_task {{ id: "gate{0}" }} }} }}
                tasks {{ Any({0}) {{ {1} quest_task {{ id: "after{0}" dynamicFactor: 3 }} }} }} }} }})",
                              task.Type, task.Subject);
    }
    game.Design.MergeFrom(DesignFromText("content { Any(QuestlineDefinitionDTO) { id: 'questline.test_01_0'" + quests +
                                         " process { timeskip_definition_id: 'timeskip.default' } } }"));
    StartWith("resource.manager_test_01", 1);
    StartWith("resource.Premium", 10);
    StartWith("resource.Special", 10);
    Start();

    Act(Call::BuildingsPlace, Food, {{First, 0}});
    Act(Call::ProductionIdleCollect, Food, {{First, 2}});
    Act(Call::BuildingsUpgrade, Food + "levels_to_upgrade: 2", {{First, 8}});
    Act(Call::BuildingsUpgrade, Food + "levels_to_upgrade: 2", {{First, 150}});
    Act(Call::BuildingsPlace, Shop, {{First, 50}});
    Act(Call::ProductionAutomate, Food, {{First, 0}});
    Act(Call::ShopBuyPremiumOffer, "product_id: 'cards'", {{First, 0}});
    Act(Call::ManagersUpgrade, FirstManager, {{First, 0}});
    for (const Case& task : cases)
        Act(Call::QuestlineCompletetask, Task("gate" + task.Type), {{First, 30}});
    Restart();

    const auto tasks = SavedTasks();
    for (const Case& task : cases) {
        EXPECT_EQ(AmountOf(tasks.at(task.Type).progress()), task.FromStart) << task.Type;
        EXPECT_EQ(AmountOf(tasks.at("after" + task.Type).progress()), task.WhenOpenedLate) << task.Type;
        EXPECT_EQ(tasks.at(task.Type).task_definition().type(), "type.googleapis.com/" + task.Type);
    }
    // The automated stall: level 5 for 2 seconds, times 4 for its milestones, 4 for its manager and 3 for the task.
    EXPECT_EQ(AmountOf(tasks.at("afterGetDynamicResourceTaskRelativeDTO").calculatedtargetvalue()), 480);
}

TEST_F(LedgerTest, ABuildingPassingTwoMilestonesAtOnceCountsOnceTowardsTheBuildingsAtAMilestone)
{
    game.Design.MergeFrom(DesignFromText(R"(content { Any(QuestlineDefinitionDTO) { id: 'questline.test_01_0'
        components { Any(QuestComponentDTO) { id: 'quest.milestone'
            tasks { Any(AchieveBuildingMilestoneTaskAbsoluteDTO) {
                building_definition_id: 'building.res_food_01' quest_task { id: 'milestone' } } } } }
        components { Any(QuestComponentDTO) { id: 'quest.milestones'
            tasks { Any(AchieveBuildingsMilestoneTaskAbsoluteDTO) {
                target_milestone: 2 quest_task { id: 'milestones' } } } } }
        process { timeskip_definition_id: 'timeskip.default' } } })"));
    Start();

    // From level 1 to 5 passes the milestones at levels 3 and 5.
    Act(Call::BuildingsPlace, Food, {{First, 0}});
    Act(Call::BuildingsUpgrade, Food + "levels_to_upgrade: 4", {{First, 0}});
    Restart();

    const auto tasks = SavedTasks();
    EXPECT_EQ(AmountOf(tasks.at("milestone").progress()), 2);
    EXPECT_EQ(AmountOf(tasks.at("milestones").progress()), 1) << "one building reached the target milestone";
}

TEST_F(LedgerTest, AChestOpensOnceItIsDuePaysOnceAndIsFollowedByTheNext)
{
    StartWith("resource.chest_free", 1);
    Start();
    const auto opening = [](const ChestDTO& chest) { return "entity_id: " + std::to_string(chest.entity_id()); };
    const std::string open = opening(Saved<ChestsAvailablePush>().chests().at(0));
    Wait(14398);
    EXPECT_EQ(Try(Call::ChestOpen, open).error(), NOT_ALLOWED);

    Wait(1);
    const std::string sync = SyncHeader({});
    const WrappedResponse answer = Send(me, Call::ChestOpen, open, sync);
    EXPECT_THAT(TypesIn(answer), ElementsAre("OpenChestResponse", "ChestsAvailablePush"));
    const ChestDTO next = EntryOf<ChestsAvailablePush>(answer).chests().at(0);
    EXPECT_NE(next.entity_id(), EntryOf<OpenChestResponse>(answer).entity_id());
    EXPECT_EQ(ToDateTime(next.openableat()), clock().AddSeconds(14400));
    EXPECT_EQ(Send(me, Call::ChestOpen, open, sync).DebugString(), answer.DebugString());
    EXPECT_THAT(TypesIn(Send(Call::ChestOpen, open)), ElementsAre("OpenChestResponse"));

    // The game saves an opening until it is answered, and one that found no server comes with the next login.
    Wait(14400);
    for (int attempt = 0; attempt < 2; ++attempt)
        EXPECT_EQ(
            Send(Call::BatchBatch, Batch({{"OpenChestRequest", open}, {"OpenChestRequest", opening(next)}})).error(),
            NONE);
    EXPECT_EQ(Saved<ChestsAvailablePush>().chests_size(), 1);
    EXPECT_NE(Saved<ChestsAvailablePush>().chests(0).entity_id(), next.entity_id());
    EXPECT_EQ(SavedAmount("resource.Premium"), 14);
}

TEST_F(LedgerTest, AdsPayAndTheBoostGrowsUpToItsLimit)
{
    Start();
    Act(Call::AdsRewardVideoAd, "adDefinition: 'ads.ads_special_currency'");
    EXPECT_EQ(SavedAmount("resource.Special"), 15);

    for (const int remaining : {600, 1199, 1500}) {
        Act(Call::AdsRewardVideoAd, "adDefinition: 'ads.ads_video_ad'");
        EXPECT_EQ(ToDateTime(Saved<BuffPush>().buffs().at(0).duration().end()), clock().AddSeconds(remaining));
    }
    Wait(1501);
    EXPECT_EQ(Saved<BuffPush>().buffs_size(), 0);
}

TEST_F(LedgerTest, KeepsTheTutorialState)
{
    Start();
    Send(Call::TutorialSaveRestorePoint, "restore_key: 'FirstQuarterCollectMoney'");
    EXPECT_EQ(Saved<PlayerChangedResponse>().tutorial_restore_point(), "FirstQuarterCollectMoney");

    for (const std::string key : {"FirstQuarterTutorial", "None", "FirstQuarterTutorial"})
        EXPECT_THAT(TypesIn(Send(Call::TutorialFinish, "tutorial_key: '" + key + "'")), ElementsAre("VoidResponse"));
    EXPECT_THAT(Saved<PlayerChangedResponse>().finished_tutorials(), ElementsAre("FirstQuarterTutorial"));
    EXPECT_EQ(Saved<PlayerChangedResponse>().tutorial_restore_point(), "");
}

TEST_F(LedgerTest, ABatchAppliesWhatIsStillPossibleAndPaysOnce)
{
    std::vector<std::string> notices;
    options.OnNotice = [&](const std::string& notice) { notices.push_back(notice); };
    Start();
    Act(Call::BuildingsPlace, Food, {{First, 0}});
    const std::string batch = Batch({{"PlaceBuildingRequest", Food},
                                     {"CompleteQuestTaskRequest", Task("task.test_01_0_have")},
                                     {"PremiumOfferBuyRequest", "product_id: 'cards'"},
                                     {"EmptyRequest", ""},
                                     {"CompleteQuestTaskRequest", Task("task.test_01_0_have")},
                                     {"EmptyRequest", ""},
                                     {"CheatDTO", "type: 'increase-level'"},
                                     {"UpgradeBuildingRequest", Food + "levels_to_upgrade: 1"}});
    EXPECT_EQ(Send(Call::BatchBatch, batch + Batch({{"BatchedRequestsRequest", ""}})).error(), NOT_ALLOWED);
    for (int attempt = 0; attempt < 2; ++attempt)
        EXPECT_THAT(TypesIn(Send(Call::BatchBatch, batch)), ElementsAre("VoidResponse"));

    EXPECT_EQ(SavedAmount("resource.XP"), 5);
    EXPECT_EQ(SavedAmount("resource.Premium"), 25);
    EXPECT_EQ(SavedAmount("resource.card_test_01"), 0);
    EXPECT_EQ(Saved<PlayerChangedResponse>().level(), 1);
    EXPECT_EQ(SavedQuarter().buildings().at(0).level(), 2);

    // Each action that was refused left a line that says whose, which and why.
    server.reset();
    ASSERT_FALSE(notices.empty());
    EXPECT_THAT(notices.front(), AllOf(HasSubstr(fmt::format("Player {}", me.accountId)), HasSubstr("action 1 "),
                                       HasSubstr("PlaceBuildingRequest")));
}

TEST_F(LedgerTest, ABatchBooksEachActionByItsOwnSyncDataAndSkipsWhatReachedTheServerBefore)
{
    Start();
    const auto batched = [this](const std::string& batch, const std::string& syncData) {
        const RawAnswer answer = SendHttp(server->Port(), "POST", "/game/batch/batch",
                                          FromText<BatchedRequestsRequest>(batch).SerializeAsString(),
                                          {{"Host", Zavrinto::Server::LocalServer::Host},
                                           {"X-AUTH-TOKEN", me.sessionId},
                                           {"Batch-Sync-Data", syncData}});
        EXPECT_EQ(answer.Status, 200);
        return Wire::Parse<WrappedResponse>(answer.Body);
    };
    const std::string upgrade = Food + "levels_to_upgrade: 1";

    // The placing reached the server before the game quit; the two upgrades, tapped in one frame, did not.
    Wait(1);
    const std::string placed = SyncHeader({{First, 0}});
    Send(me, Call::BuildingsPlace, Food, placed);
    Wait(1);
    const std::string upgraded = SyncHeader({{First, 30}});
    const std::string upgradedAgain = SyncHeader({{First, 40}});
    const std::string saved = Batch(
        {{"PlaceBuildingRequest", Food}, {"UpgradeBuildingRequest", upgrade}, {"UpgradeBuildingRequest", upgrade}});
    const std::string savedSync = fmt::format(R"(["{}","{}","{}"])", placed, upgraded, upgradedAgain);

    const std::string before = SavedGame();
    const std::string notBase64 = fmt::format(R"(["{}","{}","@"])", placed, upgraded);
    for (const std::string& malformed :
         {std::string("["), std::string(R"(["a"])"), std::string("[1, 2, 3]"), std::string(R"({"a": 1})"), notBase64}) {
        EXPECT_EQ(batched(saved, malformed).error(), UNKNOWN) << malformed;
    }
    EXPECT_EQ(SavedGame(), before);

    EXPECT_THAT(TypesIn(batched(saved, savedSync)), ElementsAre("VoidResponse"));
    EXPECT_EQ(SavedQuarter().buildings(0).level(), 3);
    EXPECT_EQ(AmountOf(SavedQuarter().idle_resource().amount()), 40);

    // Its answer was lost too, and another upgrade followed.
    Wait(1);
    const std::string later = SyncHeader({{First, 55}});
    batched(Batch({{"UpgradeBuildingRequest", upgrade}, {"UpgradeBuildingRequest", upgrade}}),
            fmt::format(R"(["{}","{}"])", upgradedAgain, later));
    EXPECT_EQ(SavedQuarter().buildings(0).level(), 4);
    EXPECT_EQ(AmountOf(SavedQuarter().idle_resource().amount()), 55);
}

TEST_F(LedgerTest, CheatsAreAnnouncedAndWorkOnlyInDeveloperMode)
{
    StartWith("resource.chest_free", 1);
    Start();
    EXPECT_THAT(TypesIn(Send(Call::Startup)), Not(Contains("CheatResponse")));
    options.Dev = true;
    Restart();
    EXPECT_EQ(Saved<CheatResponse>().cheats_size(), 7);

    Cheat("resource");
    Cheat("resource", {{"amount", "-400"}});
    EXPECT_EQ(SavedAmount("resource.Premium"), 600);
    Cheat("resource", {{"definition-id", "resource.manager_test_02"}, {"amount", "1"}});
    EXPECT_EQ(Saved<ListManagerResponse>().managers().at(0).definition_id(), "manager.test_02");
    Cheat("idle-resource", {{"amount", "2.5K"}});
    Cheat("idle-resource", {{"amount", "-1,5K"}});
    EXPECT_EQ(AmountOf(SavedQuarter().idle_resource().amount()), 1010);
    for (const std::string amount : {"", "1X", "1ZZZZZZZZ", "lots"})
        EXPECT_EQ(Cheat("idle-resource", {{"amount", amount}}).error(), NOT_ALLOWED) << amount;
    EXPECT_EQ(Cheat("resource", {{"amount", "9223372036854775807"}}).error(), NOT_ENOUGH_STORAGE);

    const auto chests = EntryOf<ChestsAvailablePush>(Cheat("set-chest-timer", {{"left-timer-seconds", "15"}}));
    EXPECT_EQ(ToDateTime(chests.chests().at(0).openableat()), clock().AddSeconds(15));
    Cheat("increase-level");
    Cheat("increase-level");
    EXPECT_EQ(Saved<PlayerChangedResponse>().level(), 3);

    Act(Call::BuildingsPlace, Food);
    Cheat("delete-quarter-buildings");
    EXPECT_EQ(SavedQuarter().buildings_size(), 0);
    Cheat("complete-quarter");
    EXPECT_EQ(SavedQuarter().state(), COMPLETE);
    Cheat("delete-city-quarters");
    EXPECT_EQ(SavedQuarter().state(), CONSTRUCTING);
}

TEST_F(LedgerTest, ADevelopersNewPlayerStartsPreparedAndOnlyInDeveloperMode)
{
    const std::string prepared = "startup_request {} initial_level: 3 preset_definition_id: "
                                 "'playerPreset.Quarter2Finished' skip_tutorial: 'FirstQuarterTutorial'";
    Start();
    EXPECT_EQ(Send(Call::DevCheatStartup, prepared).error(), NOT_ALLOWED);
    EXPECT_EQ(Saved<PlayerChangedResponse>().level(), 1);
    options.Dev = true;
    Restart();

    // Asked again, as after a lost answer, it prepares nothing more.
    for (int call = 0; call < 2; ++call) {
        const WrappedResponse answer = Send(Call::DevCheatStartup, prepared);
        ASSERT_EQ(answer.error(), NONE) << answer.error_message();
        const auto profile = EntryOf<PlayerChangedResponse>(answer);
        EXPECT_EQ(profile.level(), 3);
        EXPECT_THAT(profile.finished_tutorials(), ElementsAre("FirstQuarterTutorial"));
        const CityDTO city = EntryOf<StartupResponse>(answer).cities().cities(0);
        ASSERT_EQ(city.quarters_size(), 2);
        EXPECT_EQ(city.quarters(0).state(), COMPLETE);
        EXPECT_EQ(city.quarters(1).definition_id(), "quarter.test_02");
        EXPECT_EQ(city.quarters(1).state(), COMPLETE);
    }

    for (const std::string wrong :
         {"preset_definition_id: 'playerPreset.Quarter13Finished'", "preset_definition_id: 'quarter.test_01'",
          "skip_tutorial: 'None'", "city_definition_id: 'city.elsewhere'", "initial_level: 1000"})
        EXPECT_NE(Send(Call::DevCheatStartup, wrong).error(), NONE) << wrong;
    EXPECT_EQ(Saved<PlayerChangedResponse>().level(), 3) << "a refusal changes nothing";
}

} // namespace
} // namespace Testing
