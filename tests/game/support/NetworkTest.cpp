/*
 * Runs the game's network code against a loopback peer that plays the servers, and offers the
 * steps that tests are made of. The constructor binds the recording services, installs the network
 * features and starts the container; then it points both server addresses at the peer, scripts the
 * answers and subscribes to what the screen would show. Answers are written as protobuf text,
 * turned into envelopes and sent serialized. Time passes only in frames: Settle() steps the
 * runtime, and TakeRequests() then tells what has reached the peer since the last look.
 */
#include "tests/game/support/NetworkTest.h"

#include "game/features/guild/GuildInstaller.h"
#include "game/features/ranking/RankingInstaller.h"
#include "game/features/save/SaveSystemInstaller.h"
#include "game/features/shop/ShopInstaller.h"
#include "game/features/tracking/EventTrackingInstaller.h"
#include "game/integration/localization/LocalizationInstaller.h"
#include "game/integration/state_chart/StateFactory.h"
#include "game/network/NetworkGatewayInstaller.h"
#include "game/network/NetworkModel.h"
#include "game/network/NetworkRequestsInstaller.h"
#include "game/network/converters/DtoConverterInstaller.h"
#include "game/network/handlers/ProtoHandlerService.h"
#include "game/network/session/ConnectAccountService.h"
#include "game/network/session/NetworkStateChart.h"
#include "game/network/wire/ProtobufAnyMapping.h"
#include "game/ui/alerts/AlertMessages.h"
#include "game/ui/services/ShowInteractionBlockerMessage.h"
#include "tests/engine/support/NetworkWait.h"
#include "tests/game/support/SampleDesign.h"
#include "tests/zavcore/support/StompScript.h"
#include "zavcore/device_info/DeviceInfoInstaller.h"
#include "zavcore/feature_flags/ABCohortInstaller.h"
#include "zavcore/feature_flags/FeatureFlagsInstaller.h"
#include "zavcore/network/NetworkInstaller.h"
#include "zavcore/portal/PortalInstaller.h"

namespace Testing {

using namespace Zavrinto::Game;

// Wraps each entry in its own content block and lets DesignFromText parse the lot, so the Any(...)
// and Ref(...) shorthand works here too. For example, "Any(VoidResponse) {}" becomes "content {
// Any(VoidResponse) {} }". A malformed entry throws std::invalid_argument.
WrappedResponse Envelope(std::initializer_list<std::string> entries)
{
    std::string text;
    for (const std::string& entry : entries)
        text += "content { " + entry + " }\n";

    // The parsed design is a temporary that ends with the next statement, so its entries are
    // copied into the envelope there.
    WrappedResponse envelope;
    *envelope.mutable_content() = DesignFromText(text).content();
    return envelope;
}

PeerAnswer Answer(std::initializer_list<std::string> entries)
{
    return {.body = Envelope(entries).SerializeAsString()};
}

// The refusal travels inside the envelope, which has an error and no content; the other fields of
// the PeerAnswer keep their defaults. The error type is a plain number, so callers need not name
// the enum.
PeerAnswer Refusal(int errorType, const std::string& message, const std::string& stackTrace)
{
    WrappedResponse envelope;
    envelope.set_error(static_cast<ErrorType>(errorType));
    envelope.set_error_message(message);
    envelope.set_stacktrace(stackTrace);
    return {.body = envelope.SerializeAsString()};
}

// Holds only the fields, without braces around them, so that the text can be put into any message
// that has a city. The food stall last collected at second 900 and the quarter was updated at
// second 1000, which leaves 100 seconds of production between the two.
const std::string NetworkTest::CityFields = R"(
    entity_id: 5 definition_id: "city.default" last_update { seconds: 1000 } introducedBuildings: res_food
    quarters {
        definition_id: "quarter.test_01" city_definition_id: "city.default" last_update { seconds: 1000 }
        idle_resource { definition_id: "resource.SoftCurrency" amount { value: 10 } }
        buildings { definition_id: "building.res_food_01" level: 3 production { last_collection_time { seconds: 900 } } } })";

NetworkTest::NetworkTest()
{
    // The system info is one object for the whole process, so the language is set again for each
    // fixture, whatever an earlier test left there.
    Engine::SystemInfo::Instance().Language = Engine::SystemLanguage::English;
    RunInLockstepWithNetwork();

    Engine::Container& context = Context();
    context.Bind<RecordingApplication>().As<Zavrinto::Modules::IApplicationService>();
    context.Bind<ScriptedSignOn>().As<ISingleSignOnServiceHandler>();
    context.Bind<RecordingTutorials>().As<ITutorialService>();
    context.Bind<StateFactory>();
    context.Bind<ConnectAccountService>();
    context.Install<LocalizationInstaller>();
    context.Install<Core::NetworkInstaller>();
    context.Install<Core::PortalInstaller>();
    context.Install<Core::DeviceInfoInstaller>();
    context.Install<Core::FeatureFlagsInstaller>();
    context.Install<Core::ABCohortInstaller>();
    context.Install<NetworkRequestsInstaller>();
    context.Install<NetworkGatewayInstaller>();
    context.Install<EventTrackingInstaller>();
    context.Install<RankingInstaller>();
    context.Install<DtoConverterInstaller>();
    context.Install<GuildInstaller>();
    context.Install<ShopInstaller>();
    context.Install<SaveSystemInstaller>();
    context.Start();

    // The peer is the game server and the portal's master server at once, so the routes of both
    // are scripted on the same object.
    Get<NetworkModel>().SelectServer(Peer.Url());
    Get<Core::IPortalService>().SetMasterServer(Peer.Url(), Peer.Url());
    ScriptPeer();
    WatchScreen();
}

void NetworkTest::ScriptPeer()
{
    // Both ways of logging in give the same session. Its url is the peer's again, which brings the
    // game requests that follow the login back here.
    const Core::PortalPlayResponsePayload session{
        .marketId = "en",
        .worldId = 1,
        .accountId = 7,
        .name = "ada",
        .password = "secret",
        .url = Peer.Url(),
        .sessionId = "session-1",
        .masterLoginToken = "master-1",
    };
    Peer.Route("/account/direct-play", {.body = session.ToJson()});
    Peer.Route("/account/play", {.body = session.ToJson()});
    Peer.Route("/account/social/connect", {.body = "{}"});

    // A request that already names the design's checksum gets an empty GameDesignResponse, as a
    // client with a cached design would. With SampleDesign() that checksum is "sample-1"; any
    // other value, or none, gets the full design. The design is captured once, when the route is
    // set.
    Peer.Route("/game/gamedesign/", [design = SampleDesign()](const PeerRequest& request) {
        const bool isCached = Wire::Parse<GameDesignRequest>(request.body).checksum() == design.checksum();
        WrappedResponse envelope;
        *envelope.add_content() = Wire::Pack(isCached ? GameDesignResponse() : design);
        return PeerAnswer{.body = envelope.SerializeAsString()};
    });
    Peer.Route("/game/startup/",
               Answer({
                   R"(Any(ResourceStartPush) { resources { definition_id: "resource.Premium" amount: 20 } })",
                   "Any(StartupResponse) { cities { cities {" + CityFields + "} } }",
                   R"(Any(SocketLoginResponse) { token: "pass-1" url: ")" + Peer.SocketUrl() + "\" }",
               }));
    Peer.RouteOthers([answer = Answer({"Any(VoidResponse) {}"})](const PeerRequest&) { return answer; });
    Peer.OnText(StompScript{});
}

void NetworkTest::WatchScreen()
{
    // Serves both kinds of alert, which share these two fields. An alert without a text is noted
    // with an empty one, so it still counts.
    const auto note = [this](const auto& alert) {
        Alerts.push_back({alert.MessageText.value_or(""), alert.ButtonAction});
    };
    Hub().Subscribe<AlertMessages::ShowAlertMessage>(this, note);
    Hub().Subscribe<AlertMessages::ShowErrorMessage>(this, note);
    Hub().Subscribe<ConfirmationMessages::ShowConfirmationMessage>(
        this, [this](const auto& question) { Questions.push_back(question); });
    Hub().Subscribe<ShowInteractionBlockerMessage>(this,
                                                   [this](const auto& message) { Blockers += message.Show ? 1 : -1; });
}

void NetworkTest::StartSession()
{
    Get<NetworkStateChart>().StartStateMachine();
    Settle();
}

// A failed assertion returns before the requests are dropped, so TakeRequests() can still show how
// far the session came.
void NetworkTest::Connect()
{
    StartSession();
    ASSERT_EQ(Status(), NetworkStatus::ConnectedToWebSocket);
    TakeRequests();
}

// Publishes the session that the portal holds at this moment, so a session has to be started
// first.
void NetworkTest::LogInAgain()
{
    Hub().Publish(
        NetworkMessages::AuthenticationSuccessMessage{.SessionInfo = Get<Core::IPortalService>().CurrentSessionInfo()});
}

void NetworkTest::Settle()
{
    // Twenty steps of 0.001 seconds let a chain of requests and answers take several frames, yet
    // move the clock by only 0.02 seconds in total. Longer delays, such as those of retries or
    // polling, therefore do not run out here.
    constexpr int Frames = 20;
    constexpr double ShorterThanAnyDelay = 0.001;
    for (int frame = 0; frame < Frames; ++frame)
        Runtime().Step(ShorterThanAnyDelay);
}

void NetworkTest::Receive(std::initializer_list<std::string> entries)
{
    // The envelope needs a name, because the loop walks over entries inside it and a temporary
    // might not live that long. Entries are handled one by one in the given order, without passing
    // through the peer, so nothing shows up in TakeRequests().
    const WrappedResponse envelope = Envelope(entries);
    for (const auto& entry : envelope.content())
        Get<ProtoHandlerService>().Handle(ProtobufAnyMapping::Unpack(entry).get());
}

NetworkStatus NetworkTest::Status()
{
    return Get<NetworkStateChart>().CurrentNetworkStatus();
}

std::vector<PeerRequest> NetworkTest::TakeRequests()
{
    // The peer's list is copied whole and the part already seen is cut off its front. With 3
    // requests taken before and 5 now, std::exchange yields 3 and stores 5, and the last 2 are
    // returned. The size is read before anything is erased.
    std::vector<PeerRequest> requests = Peer.Requests();
    requests.erase(requests.begin(), requests.begin() + std::exchange(_requestsTaken, requests.size()));
    return requests;
}

// Takes the requests as well: it shares its mark with TakeRequests(), so requests whose paths were
// read here are not returned there again.
std::vector<std::string> NetworkTest::TakePaths()
{
    std::vector<std::string> paths;
    for (const PeerRequest& request : TakeRequests())
        paths.push_back(request.target);
    return paths;
}

} // namespace Testing
