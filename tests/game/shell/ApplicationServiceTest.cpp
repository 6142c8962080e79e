/*
 * Runs the application service against real clock, tick and pause components, and checks
 * reloading, the version text, the safe area and quitting. Reload is the involved case: it sends
 * its message first, then ends routines, delayed calls and subscriptions, and boots the main scene
 * again. Recorders made before and after it show which side of the reload a message reached.
 */
#include "game/shell/ApplicationService.h"
#include "engine/assets/Assets.h"
#include "engine/device/Platform.h"
#include "engine/device/SystemInfo.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneManager.h"
#include "game/shell/config/BuildConfig.h"
#include "game/ui/alerts/AlertMessages.h"
#include "game/ui/widgets/SafeAreaProvider.h"
#include "modules/application/ApplicationMessages.h"
#include "modules/application/EngineApplicationStateMessages.h"
#include "modules/application/EngineApplicationStatePublisher.h"
#include "modules/clock/Clock.h"
#include "modules/clock/DateTimeProvider.h"
#include "modules/tick/TickProvider.h"
#include "tests/zavcore/support/CoreTest.h"

namespace Testing {

namespace {

using namespace Engine;
using namespace Zavrinto::Game;
using namespace Zavrinto::Modules;

class ApplicationServiceTest : public CoreTest {
protected:
    ApplicationServiceTest()
    {
        Context().Bind<ApplicationService>().As<IApplicationService>();
        Context().Bind<TickProvider>().As<ITickProvider>();
        Context().Bind<DateTimeProvider>().As<IDateTimeProvider>();
        Context().Bind<Clock>().As<IClock>();
        // Nothing in these tests asks for the publisher, so it must be created at Start for pause
        // messages to be sent at all.
        Context().BindComponent<EngineApplicationStatePublisher>().NonLazy();
        Context().Start();
    }

    IApplicationService& Application() { return Context().Resolve<IApplicationService>(); }

    // Reloads from inside a running routine, the hardest moment to drop it. The last step is
    // reached only if the routine is resumed after the reload.
    Routine ReloadAndGoOn()
    {
        co_yield NextFrame{};
        Application().Reload(ReconnectReason::ConnectionLost);
        co_yield NextFrame{};
        ADD_FAILURE() << "The routine survived the reload.";
    }
};

TEST_F(ApplicationServiceTest, ReloadAnnouncesItselfThenDropsEverythingPending)
{
    int boots = 0;
    // Stands in for the real main scene and counts how often it is set up.
    Assets::Instance().Register<SceneDefinition>(
        "MainScene", [&] { return SceneDefinition{"MainScene", [&](Scene&) { ++boots; }}; });
    const auto& reloads = Record<ApplicationMessages::OnReload>();
    const auto& oldPauses = Record<EngineApplicationStateMessages::OnPauseMessage>();
    // Due after one second, so the two seconds run below would reach it if the reload had left it
    // pending.
    Context().Resolve<IClock>().DelaySingleCall({this, [] { ADD_FAILURE(); }}, TimeSpan::FromSeconds(1));

    Coroutines().StartCoroutine(ReloadAndGoOn());
    RunFor(2);
    ASSERT_EQ(reloads.size(), 1u);
    EXPECT_EQ(reloads[0].Reason, ReconnectReason::ConnectionLost);
    EXPECT_EQ(boots, 1);

    // Recorded anew because the earlier subscription ended with the reload. The suspension must
    // show up here twice, as pause and resume, and not at all in oldPauses.
    const auto& newPauses = Record<EngineApplicationStateMessages::OnPauseMessage>();
    Runtime().Suspend(TimeSpan::FromMinutes(1));
    EXPECT_TRUE(oldPauses.empty());
    ASSERT_EQ(newPauses.size(), 2u);
    EXPECT_TRUE(newPauses[0].PauseStatus && !newPauses[1].PauseStatus);
}

TEST_F(ApplicationServiceTest, FullVersionGrowsWithWhatIsKnown)
{
    EXPECT_EQ(Application().GetFullVersionString(), ApplicationVersion());
    SystemInfo::Instance().PackageVersionCode = 57;
    // Bound after the first version text was read, so the service has to look for the build config
    // on each call.
    Context().BindShared(std::make_shared<BuildConfig>(BuildConfig{.BuiltCommitHash = "abc", .BuildJobNumber = "9"}));
    EXPECT_EQ(Application().GetFullVersionString(), ApplicationVersion() + "Version 57-abc-9");
}

TEST_F(ApplicationServiceTest, SafeAreaIsWidenedButStaysOnTheScreen)
{
    Screen::SetSafeArea({10, 100, 520, 800});
    // The left edge moves from 10 to 0 and the y edge from 100 to 75, while the far y edge stays
    // at 900: 100 + 800 and 75 + 825.
    EXPECT_EQ(SafeAreaProvider::Instance().SafeAreaRect(), (Rect{0, 75, 540, 825}));

    // On its side the margins reach into the notch's border, but no further than the screen.
    const Vector2 portrait = Screen::Size();
    Screen::SetSize(2340, 1080);
    Screen::SetSafeArea({132, 0, 2076, 1059});
    SafeAreaProvider& provider = SafeAreaProvider::Instance();
    // Each side gains 40: 132 - 40 = 92 and 2076 + 80 = 2156. The height grows from 1059 to 1080
    // and stops at the screen's edge.
    EXPECT_EQ(provider.SafeAreaRect(), (Rect{92, 0, 2156, 1080}));
    provider.SetSimDevice(SimDevice::Disable);
    EXPECT_EQ(provider.SafeAreaRect(), (Rect{0, 0, 2340, 1080}));
    // The provider and the screen size are static, so both are put back for the tests that follow.
    provider.SetSimDevice(SimDevice::None);
    Screen::SetSize(int(portrait.x), int(portrait.y));
}

TEST_F(ApplicationServiceTest, QuittingAsksFirstAndIsRefusedOnIos)
{
    const auto& alerts = Record<AlertMessages::ShowAlertMessage>();
    Application().QuitApp();
    Platform::Override(RuntimePlatform::IOS);
    Application().QuitApp();
    EXPECT_TRUE(TakeError("Quitting app not allowed on iOS"));

    // One alert for two calls: the one on iOS logs an error and asks nothing.
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_FALSE(Runtime().IsQuitRequested());
    // Pressing the button is what quits; the request itself only showed the alert.
    alerts[0].ButtonAction();
    EXPECT_TRUE(Runtime().IsQuitRequested());
}

} // namespace

} // namespace Testing
