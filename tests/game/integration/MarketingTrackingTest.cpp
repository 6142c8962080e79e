/*
 * Checks what marketing tracking reports to the attribution and analytics libraries on
 * registration, login, daily activity and pause. The tracking code runs in a child container with
 * stub portal and profile objects, whose public fields the tests change to steer it. Input arrives
 * through the portal's success signal or the message hub, and the two global libraries record the
 * resulting calls as text. Replacing the child container stands for a reload, which reads the
 * configuration again.
 */
#include "engine/device/AnalyticsLibrary.h"
#include "engine/device/AttributionLibrary.h"
#include "engine/device/Platform.h"
#include "game/features/player/IPlayerProfileDataProvider.h"
#include "game/features/player/PlayerProfileMessages.h"
#include "game/integration/marketing/MarketingTrackingInstaller.h"
#include "game/network/NetworkMessages.h"
#include "game/shell/DPL.h"
#include "game/shell/config/DotEnvConfig.h"
#include "modules/application/EngineApplicationStateMessages.h"
#include "tests/zavcore/support/CoreTest.h"
#include "zavcore/portal/IPortalService.h"

#include <gmock/gmock.h>

namespace Zavrinto::Game {

namespace {

using namespace Core;
using namespace Engine;
using testing::ElementsAre;
using Calls = std::vector<std::string>;

// Hands out one shared session and signals success from Register at once, within the call. The
// remaining operations do nothing or return an empty result. Since the session is shared, a test
// can edit its fields in place and the tracking code sees the change.
struct SessionOnlyPortal : IPortalService {
    SessionInfoPtr CurrentSessionInfo() const override { return Session; }
    void SetMasterServer(std::string, std::string) override {}
    void Register(Locale, const std::string&, int) override { OnRegisterSuccess.Emit(Session); }
    void Login(const AuthToken&, Locale, const std::string&, int) override {}
    void Logout() override {}
    void ConnectAccount(const AuthToken&) override {}
    void DisconnectAccount(AuthNetwork) override {}
    void UpdateAccount(const std::string&, const std::string&, const std::string&) override {}
    bool HasCredentials(const std::string&) const override { return false; }
    std::optional<Credentials> LoadCredentials(const std::string&) const override { return {}; }
    void DeleteCredentials(const std::string&) override {}
    void AddHeader(const std::string&, std::string) override {}
    void RemoveHeader(const std::string&) override {}
    void SetHeaders(HttpHeaders) override {}

    std::shared_ptr<SessionInfo> Session = std::make_shared<SessionInfo>();
};

// Supplies the two values that decide about retention events, the days since registration and the
// first login of the day. The other answers are fixed at zero, false or empty.
struct ActivityOnlyProfile : IPlayerProfileDataProvider {
    std::int64_t GetDaysSinceRegistration() const override { return Days; }
    bool IsFirstLoginToday() const override { return FirstLogin; }
    std::int64_t GetTotalXpNeededForNextLevel() const override { return 0; }
    bool HasEnoughXpForLevelUp() const override { return false; }
    bool IsOnMaxLevel(int) const override { return false; }
    bool HasEnoughXpForLevelUp(int) const override { return false; }
    std::int64_t GetPlayerXp() const override { return 0; }
    int GetPlayerLevel() const override { return 0; }
    std::string GetDayTimeString(std::int64_t) const override { return {}; }
    bool HasRequiredPlayerLevel(std::int64_t) const override { return false; }

    int Days = 2;
    bool FirstLogin = true;
};

struct MarketingTrackingTest : Testing::CoreTest {
    MarketingTrackingTest()
    {
        portal.Session->MarketId = "us";
        portal.Session->AccountId = 815;
        // Consent is the fixture's default, so a test about missing consent has to withdraw it
        // first.
        portal.Session->PrivacySettings.acceptedAttributionEvents = true;
        LoadMainContext();
        // Discards the attribution calls of the first load, so that later expectations start from
        // an empty list.
        attribution.TakeCalls();
    }

    void LoadMainContext()
    {
        // On a reload, emplace destroys the old container before it builds the next, so two
        // generations are never alive together.
        main.emplace(&Context());
        main->BindInstance(config);
        main->BindInstance<IPortalService>(portal);
        main->BindInstance<IPlayerProfileDataProvider>(profile);
        main->Bind<DPL>();
        main->Install<MarketingTrackingInstaller>();
        main->Start();
    }

    void UpdateActivity() { Hub().Publish(PlayerProfileMessages::PlayerActivityUpdateMessage{}); }

    AttributionLibrary& attribution = Global<AttributionLibrary>();
    AnalyticsLibrary& analytics = Global<AnalyticsLibrary>();
    DotEnvConfig config;
    SessionOnlyPortal portal;
    ActivityOnlyProfile profile;
    // Declared last so that it is destroyed first, while the config, portal and profile bound into
    // it still exist.
    std::optional<Container> main;
};

TEST_F(MarketingTrackingTest, ReportsRegistrationAndRetentionDaysOnTheFirstLoginOfTheDay)
{
    portal.Register({}, "", 0);
    // Ten updates, for days -1 to 8, give four analytics events: days 1, 2, 3 and 7. Day 0 and
    // days 4 to 6 give none. The loop ends with Days at 9, so the day is set again below.
    for (profile.Days = -1; profile.Days <= 8; ++profile.Days)
        UpdateActivity();
    // Day 2 reports on a first login, as the loop has shown. That this update adds nothing proves
    // the flag is checked too.
    profile.Days = 2;
    profile.FirstLogin = false;
    UpdateActivity();

    const auto events = [](Calls calls) {
        // Takes out the consent calls to leave the events alone. The list is passed by value, so
        // it can be edited here.
        std::erase(calls, "Enable");
        return calls;
    };
    EXPECT_THAT(events(analytics.TakeCalls()), ElementsAre("LogEvent retention_1d", "LogEvent retention_2d",
                                                           "LogEvent retention_3d", "LogEvent retention_7d"));
    // The user name joins the market us and the account 815 from the session. Besides the
    // registration there are three entries, one fewer than analytics has for the same updates.
    EXPECT_THAT(events(attribution.TakeCalls()),
                ElementsAre("TrackEvent g7k2mq user=kestro_us_815", testing::HasSubstr("r2v8xn"),
                            testing::HasSubstr("r3c5jw"), testing::HasSubstr("r7h4tz")));
}

TEST_F(MarketingTrackingTest, WithoutConsentNoEventIsReported)
{
    // No reload is needed, because the tracking code reads the same session object.
    portal.Session->PrivacySettings.acceptedAttributionEvents = false;
    portal.Register({}, "", 0);
    Hub().Publish(NetworkMessages::AuthenticationSuccessMessage{.SessionInfo = portal.Session});
    UpdateActivity();
    EXPECT_THAT(attribution.TakeCalls(), ElementsAre("Disable", "Disable"));
    // The user id is still set without consent; what must be missing is a LogEvent entry.
    EXPECT_THAT(analytics.TakeCalls(), ElementsAre("Disable", "SetUserId 815", "Disable"));
}

TEST_F(MarketingTrackingTest, EachReloadStartsAttributionFromTheConfiguration)
{
    EXPECT_EQ(attribution.Config().LogLevel, AttributionLogLevel::Info);
    config.AttributionAndroidAppToken = "android";
    // The level can be given as a name or as a number, and both of these must permit the
    // suppressed level.
    for (const char* level : {"SUPPRESS", "7"}) {
        config.AttributionLogLevel = level;
        // The configuration takes effect at load, so it is changed before each reload.
        LoadMainContext();
        EXPECT_TRUE(attribution.Config().AllowSuppressLogLevel);
    }
    EXPECT_EQ(attribution.Config().AppToken, "android");
    Platform::Override(RuntimePlatform::Other);
    LoadMainContext();
    Hub().Publish(Modules::EngineApplicationStateMessages::OnPauseMessage{.PauseStatus = true});
    // Of the four loads, the first had its calls discarded, the two in the loop start attribution
    // and the one on the other platform does not. The single Pause shows that replaced containers
    // no longer listen.
    EXPECT_THAT(attribution.TakeCalls(), ElementsAre("Start", "Start", "Pause"));
}

} // namespace

} // namespace Zavrinto::Game
