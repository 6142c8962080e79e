/*
 * Checks which tracking requests reach the peer and what they carry. Reports are triggered by
 * service calls or by messages on the hub, and the helpers then settle the network and take the
 * recorded requests. Taking them empties the record, so each check sees only what happened since
 * the one before.
 */
#include "game/features/tracking/FeatureTrackingEventId.h"
#include "game/features/tracking/IEventTrackingService.h"
#include "game/features/tracking/IPerformanceTrackingService.h"
#include "modules/application/ApplicationMessages.h"
#include "schema/modules/tracking.pb.h"
#include "tests/game/support/NetworkTest.h"
#include "zavcore/localization/ILocalizationService.h"

namespace Testing {
namespace {

using namespace Zavrinto::Game;
using Zavrinto::Modules::ApplicationMessages;
using Zavrinto::Modules::ReconnectReason;
using Texts = std::vector<std::string>;

class TrackingTest : public NetworkTest {
protected:
    std::vector<TrackingEventDTO> TakeEvents()
    {
        Settle();
        std::vector<TrackingEventDTO> events;
        for (const PeerRequest& request : TakeRequests()) {
            // Other requests are taken along with the events and dropped, so a test that needs
            // them must not call this first.
            if (request.target == "/game/tracking/send")
                events.push_back(Wire::Parse<TrackingEventDTO>(request.body));
        }
        return events;
    }

    Texts TakeConnectionStatuses()
    {
        Texts statuses;
        for (const TrackingEventDTO& event : TakeEvents())
            statuses.push_back(event.payload().fields().at("status").string_value());
        return statuses;
    }
};

TEST_F(TrackingTest, OneTimeReportsGoOutOnceAndBlockNobody)
{
    Connect();
    // The second round stands for another load in the same run. Both reports are expected once,
    // not twice.
    for (int load = 0; load < 2; ++load) {
        Get<IEventTrackingService>().TrackReadyToPlay();
        Get<IPerformanceTrackingService>().TrackApplicationStartupTime();
    }
    EXPECT_EQ(Blockers, 0);
    Settle();
    EXPECT_EQ(TakePaths(), (Texts{"/game/tracking/core/ready-to-play", "/game/tracking/send"}));
    // The last part is the time in whole seconds, as the integer division cuts off the
    // milliseconds.
    EXPECT_EQ(Get<IEventTrackingService>().CreateMockSessionTrackingId(),
              fmt::format("brimvaletown-en-7_{}", Now().ToUnixMilliseconds() / 1000));
}

TEST_F(TrackingTest, AnEventWithoutDataStillCarriesAnEmptyPayloadAndAUserScopeIsNotWritten)
{
    using namespace std::string_literals;
    Connect();
    Get<IEventTrackingService>().SendTrackingEvent(FeatureTrackingEventId::TutorialStart);
    Settle();

    const auto requests = TakeRequests();
    ASSERT_EQ(requests.size(), 1u);
    // Compared as raw bytes, since a parsed message would not show whether the empty payload was
    // written. Lengths stand before the texts: 8 for "tutorial", 14 for "tutorial-start". The s
    // suffix keeps the closing zero byte, the payload's length, where a plain literal would end.
    EXPECT_EQ(requests[0].body, "\x0A\x08tutorial\x12\x0Etutorial-start\x22\x00"s);
    EXPECT_EQ(Blockers, 0);
}

TEST_F(TrackingTest, ALanguageChangeIsReportedOnceHoweverOftenThePlayerLoggedIn)
{
    // Sets a known language before the connection, so that the later switch is a real change.
    Get<Core::ILocalizationService>().Switch(Core::Locale::en_US);
    Connect();
    // If each login added another listener, the switch below would be reported twice.
    LogInAgain();
    Get<Core::ILocalizationService>().Switch(Core::Locale::de_DE);
    Settle();

    const auto requests = TakeRequests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(Wire::Parse<TrackLocaleChangedRequest>(requests[0].body).new_locale(), "de_DE");
}

TEST_F(TrackingTest, OnlyTheLatestSceneIsMeasured)
{
    Connect();
    Engine::Global<Engine::Battery>().Status = Engine::BatteryStatus::NotCharging;
    auto& performance = Get<IPerformanceTrackingService>();
    performance.TrackCityLoadedPerformanceEvent();
    // Loading time runs from this state change to the quarter's report, 2 seconds later.
    performance.OnTriggerStateChange();
    RunFor(2);
    performance.TrackQuarterLoadedPerformanceEvent();
    // Frames of 0.02 seconds give the expected 50 per second. The city's measurement was overtaken
    // by the quarter's, so only one event comes out.
    RunFor(5, 0.02);

    const auto events = TakeEvents();
    ASSERT_EQ(events.size(), 1u);
    const auto& fields = events[0].payload().fields();
    EXPECT_EQ(events[0].event_scope(), SCOPE_SYSTEM);
    EXPECT_EQ(fields.at("state").string_value(), "Quarter");
    EXPECT_EQ(fields.at("battery_status").string_value(), "not_charging");
    EXPECT_NEAR(fields.at("fps").number_value(), 50, 0.1);
    EXPECT_NEAR(fields.at("loading_time").number_value(), 2, 0.05);
    EXPECT_TRUE(fields.at("is_first_state_loading").has_bool_value());
}

TEST_F(TrackingTest, AFirstLossIsOnlyReportedWhenTheConnectionReturnsOrFailsAgain)
{
    // The reload was caused by a lost connection, so the session that starts after it reports the
    // return.
    Hub().Publish(ApplicationMessages::OnReload{.Reason = ReconnectReason::ConnectionLost});
    StartSession();
    EXPECT_EQ(TakeConnectionStatuses(), Texts{"re_established"});

    // The first timeout is only remembered. The second, with no return between them, is reported
    // as "lost".
    Hub().Publish(NetworkMessages::RequestTimeoutMessage{});
    EXPECT_EQ(TakeConnectionStatuses(), Texts{});
    Hub().Publish(NetworkMessages::RequestTimeoutMessage{});
    EXPECT_EQ(TakeConnectionStatuses(), Texts{"lost"});
    Hub().Publish(NetworkMessages::ConnectionStatusChangedMessage{.Connected = true});
    EXPECT_EQ(TakeConnectionStatuses(), Texts{"re_established"});

    // A disconnect alone is silent too, but it is remembered, so the return is still reported.
    Hub().Publish(NetworkMessages::ConnectionStatusChangedMessage{.Connected = false});
    EXPECT_EQ(TakeConnectionStatuses(), Texts{});
    Hub().Publish(NetworkMessages::ConnectionStatusChangedMessage{.Connected = true});
    EXPECT_EQ(TakeConnectionStatuses(), Texts{"re_established"});

    // A reload after an error is not a lost connection, so the startup that succeeds has no return
    // to report.
    Hub().Publish(ApplicationMessages::OnReload{.Reason = ReconnectReason::Error});
    Hub().Publish(NetworkMessages::StartupRequestSuccessMessage{});
    EXPECT_EQ(TakeConnectionStatuses(), Texts{});
}

} // namespace
} // namespace Testing
