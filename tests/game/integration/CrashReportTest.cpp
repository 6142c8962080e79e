/*
 * Sends messages, an exception and a login through the crash report handler and compares the calls
 * that reach the device library. Entries logged before the service is ready are held until
 * stepping settles its status. They then go out in order, or not at all if the service is
 * unavailable.
 */
#include "engine/scene/SceneManager.h"
#include "game/integration/crash_report/CrashReportHandler.h"
#include "game/integration/crash_report/CrashReportInstaller.h"
#include "tests/zavcore/support/CoreTest.h"
#include "zavcore/portal/SessionInfo.h"

#include <gmock/gmock.h>

namespace Zavrinto::Game {

namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;

struct CrashReportTest : Testing::CoreTest {
    CrashReportTest()
    {
        Context().Install<CrashReportInstaller>();
        Context().Start();
        // Drops the calls recorded during start-up, so the tests compare just those they cause.
        library.TakeCalls();
    }

    CrashReportHandler& Handler() { return Context().Resolve<CrashReportHandler>(); }

    CrashReportLibrary& library = Global<CrashReportLibrary>();
};

TEST_F(CrashReportTest, EverythingBufferedIsSentOnceInOrder)
{
    Handler().LogMessage("a");
    Handler().LogException(CrashReportException("e"));
    Handler().LogMessage("b");
    EXPECT_THAT(library.TakeCalls(), IsEmpty());
    Step(2);
    Handler().LogMessage("c");
    // One take covers both phases: a, e and b come out of the buffer, while c is logged after it
    // was emptied and must neither overtake nor repeat them.
    EXPECT_THAT(library.TakeCalls(), ElementsAre("Log a", "LogException CrashReportException: e", "Log b", "Log c"));
}

TEST_F(CrashReportTest, UnavailableServiceGetsNothing)
{
    // Has to be set before the step, since the handler learns the outcome there.
    library.Status = DependencyStatus::UnavailableMissing;
    Step();
    Handler().LogMessage("a");
    EXPECT_TRUE(TakeError("Could not resolve all Analytics dependencies: UnavailableMissing"));
    EXPECT_THAT(library.TakeCalls(), IsEmpty());
}

TEST_F(CrashReportTest, IdentityFollowsTheLoginAfterAReload)
{
    // Dropping the subscriptions and loading a scene plays the part of a reload; the identity
    // calls below need a listener that subscribed again afterwards.
    Hub().ClearAllChannelSubscriptions();
    SceneManager::Instance().LoadSceneNow({.Name = "Main", .Build = [](Scene&) {}}, LoadSceneMode::Single);
    auto session = std::make_shared<Core::SessionInfo>();
    session->AccountId = 815;
    session->MarketId = "us";
    session->WorldId = 2;
    Hub().Publish(NetworkMessages::AuthenticationSuccessMessage{.SessionInfo = session});
    EXPECT_THAT(library.TakeCalls(), ElementsAre("SetUserId 815", "SetCustomKey market=us", "SetCustomKey world=2"));
}

} // namespace

} // namespace Zavrinto::Game
