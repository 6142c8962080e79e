/*
 * Boots the game against a server and checks that it ends up in the first quarter, whether the
 * boot is undisturbed, reloaded midway or hit by a failure. Tests that need a finished boot call
 * Start; those that interfere with it call Launch and do their own waiting. Failures are set up by
 * stopping the server, emptying the configured URL or wrapping the function that builds the
 * quarter scene.
 */
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/assets/GameSceneCatalogue.h"
#include "game/features/city/CityVO.h"
#include "game/features/city/ICitiesDataProvider.h"
#include "game/features/quarter/QuarterVO.h"
#include "game/shell/GameStateChart.h"
#include "game/shell/config/DotEnvConfig.h"
#include "game/world/layout/CityGroupScenePositions.h"
#include "modules/application/IApplicationService.h"
#include "tests/play/support/PlayTest.h"
#include "zavcore/message_hub/IMessageHubService.h"
#include "zavcore/portal/IPortalService.h"
#include "zavcore/portal/SessionInfo.h"

namespace Testing {

using namespace Engine;
using namespace Zavrinto;
using namespace Zavrinto::Game;

namespace {

class BootTest : public PlayTest {
protected:
    // Needs a session, so call it after the world has been reached.
    int AccountId() { return Get<Core::IPortalService>().CurrentSessionInfo()->AccountId; }

    // The quarter check comes first and short-circuits, so the selected quarter is not
    // dereferenced while the player is elsewhere.
    bool IsInFirstQuarter()
    {
        const auto& cities = Get<ICitiesDataProvider>();
        return IsInQuarter() &&
               cities.SelectedQuarter()->QuarterDefinition == cities.GetDefaultCity()->CityDefinition->InitialQuarter;
    }

    void Reload()
    {
        Get<Modules::IApplicationService>().Reload(Modules::ReconnectReason::DebugConsole);
        // Waiting for the loading screen first keeps the old world from passing for the reloaded
        // one.
        WaitFor("GameLoadingScreen");
        WaitForWorld();
    }

    /// Changes the quarter scene until the next restart.
    static void ChangeQuarterScene(std::function<void(Scene&)> afterBuild)
    {
        SceneDefinition& scene = *Assets::Instance().Load<SceneDefinition>(GameSceneCatalogue().QuarterScene.Address);
        // The old function is captured by value before the assignment, so the wrapper calls it and
        // not itself. The definition is changed in place, so later builds of the scene go through
        // the wrapper too.
        scene.Build = [build = scene.Build, afterBuild](Scene& built) {
            build(built);
            afterBuild(built);
        };
    }
};

TEST_F(BootTest, ANewPlayerIsRegisteredAndArrivesInTheFirstQuarter)
{
    Launch();
    WaitFor("GameLoadingScreen");
    Screenshot("boot-loading");
    WaitForWorld();
    Screenshot("boot-first-quarter");
    EXPECT_TRUE(IsInFirstQuarter());

    // The same id after the restart means the player was recognised and not registered again.
    const int account = AccountId();
    Restart(TimeSpan::FromHours(5));
    EXPECT_TRUE(IsInFirstQuarter());
    EXPECT_EQ(AccountId(), account);
}

TEST_F(BootTest, AnIdleHourKeepsTheSession)
{
    Start();
    // The handle turns false once its chart is destroyed, so it tells a surviving chart from a new
    // one.
    const Handle<GameStateChart> chart = &Get<GameStateChart>();
    LetPass(TimeSpan::FromHours(1));
    EXPECT_TRUE(chart);
    EXPECT_FALSE(IsShown("AlertPopup"));
}

TEST_F(BootTest, ReloadsRenewTheMainContextAndLeaveNothingBehind)
{
    Start();
    const auto* hub = &Get<Core::IMessageHubService>();
    const Handle<GameStateChart> firstChart = &Get<GameStateChart>();
    // One reload comes before the count, so that reloaded worlds are compared with a reloaded
    // world and not with the first boot.
    Reload();
    const int objects = SceneManager::Instance().CountObjects();

    for (int reload = 0; reload < 20; ++reload)
        Reload();

    EXPECT_TRUE(IsInFirstQuarter());
    EXPECT_FALSE(firstChart);
    EXPECT_EQ(&Get<Core::IMessageHubService>(), hub);
    EXPECT_EQ(SceneManager::Instance().CountObjects(), objects);
}

TEST_F(BootTest, AReloadAtAnyMomentOfTheBootStartsItAfresh)
{
    Launch();
    // Steps of 2, 4 and so on up to 48 give 24 reloads, each interrupting the boot at a later
    // point than the one before.
    for (int frames = 2; frames < 50; frames += 2) {
        Step(frames);
        Get<Modules::IApplicationService>().Reload(Modules::ReconnectReason::DebugConsole);
    }
    WaitFor("GameLoadingScreen");
    WaitForWorld();
    EXPECT_TRUE(IsInFirstQuarter());
}

TEST_F(BootTest, AnUnreachableServerOffersARetryThatWorksOnceItIsBack)
{
    StopServer();
    Launch();
    WaitUntil([this] { return IsShown("AlertPopup"); }, "the alert", 120);
    RunFor(1);
    Screenshot("boot-unreachable");
    TakeErrors();

    StartServer();
    Tap("AlertPopup/Ok");
    WaitForWorld();
    EXPECT_TRUE(IsInFirstQuarter());
}

TEST_F(BootTest, ABuildWithoutAMasterServerSaysSo)
{
    Launch();
    // Launch comes first because the config is taken from the running game.
    Get<DotEnvConfig>().MasterServerURL.clear();
    WaitUntil([this] { return Shows("MasterURL not set"); }, "the alert");
}

TEST_F(BootTest, ASceneThatFailsToLoadOffersAReload)
{
    Launch();
    // The flag is shared because std::function may copy the lambda. The first build finds false
    // and throws; the build after the retry finds true and succeeds.
    ChangeQuarterScene([failed = std::make_shared<bool>(false)](Scene&) {
        if (!std::exchange(*failed, true))
            throw std::runtime_error("broken scene");
    });

    WaitFor("AlertPopup");
    EXPECT_TRUE(TakeError("broken scene"));
    Tap("AlertPopup/Ok");
    WaitForWorld();
    EXPECT_TRUE(IsInFirstQuarter());
}

TEST_F(BootTest, AWrongInitialLayoutIsReplacedByTheQuartersOwn)
{
    Launch();
    // The layout is cleared after the scene is built. The error is logged, yet the world is
    // reached without an alert to answer.
    ChangeQuarterScene([](Scene&) {
        SceneManager::Instance()
            .FindObjectOfType<CityGroupScenePositions>(Inactive::Include)
            ->initialQuarterViewConfiguration = nullptr;
    });

    WaitForWorld();
    EXPECT_TRUE(TakeError("does not match initial quarter"));
    EXPECT_TRUE(IsInFirstQuarter());
}

} // namespace

} // namespace Testing
