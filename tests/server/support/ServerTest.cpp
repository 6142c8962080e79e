/*
 * Runs a LocalServer for each test and plays against it over HTTP. The constructor only prepares
 * the folder, options and game; Start then builds the server and registers `me`, so changes to
 * `game` and `options` belong between the two. A predicted action goes from Act through Try, which
 * moves the clock and builds the sync header, to Send, which encodes the body and parses the
 * answer. The Saved methods check results by asking the server for a new startup rather than
 * looking inside it. The clock and `welcomed` are shared by these steps.
 */
#include "tests/server/support/ServerTest.h"

#include "engine/core/Strings.h"
#include "game/network/wire/DtoConverterHelper.h"
#include "game/network/wire/ProtobufAnyMapping.h"
#include "schema/modules/servertime.pb.h"
#include "schema/modules/socketserver.pb.h"
#include "schema/player.pb.h"
#include "schema/startup.pb.h"
#include "schema/synchronization.pb.h"
#include "tests/game/support/SampleDesign.h"

#include <cstdlib>

namespace Testing {

using namespace Zavrinto::Game;

namespace {

std::filesystem::path MakeTemporaryFolder()
{
    std::string pattern = std::filesystem::temp_directory_path() / "kestro-server-XXXXXX";
    // mkdtemp replaces the six X in place, so the pattern holds the real path afterwards.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("There is no room for a temporary folder.");
    return pattern;
}

// An endpoint without a body type gets an empty body, whatever the text says. For the others an
// empty text gives a message with nothing set.
std::string EncodeBody(const Endpoint& endpoint, const std::string& text)
{
    if (!endpoint.BodyType)
        return {};
    const auto body = ProtobufAnyMapping::Create(*endpoint.BodyType);
    if (!google::protobuf::TextFormat::ParseFromString(text, body.get()))
        throw std::invalid_argument("Malformed body: " + text);
    return body->SerializeAsString();
}

} // namespace

std::vector<std::string> TypesIn(const WrappedResponse& answer)
{
    std::vector<std::string> types;
    for (const google::protobuf::Any& entry : answer.content())
        types.push_back(entry.type_url().substr(entry.type_url().find('/') + 1));
    return types;
}

ServerTest::ServerTest()
{
    options.DataFolder = MakeTemporaryFolder();
    // Passed by reference, so that Wait moves the time the server reads.
    options.Clock = std::ref(clock);
    // A pulse in real time would book play at whatever moment of the driven clock it met; heart-beats book instead.
    options.SocketPulse = {};
    options.OnError = [](const std::string& message) { ADD_FAILURE() << message; };

    game.Design = SampleDesign();
    game.Shop = FromText<ShopDTO>(R"(pages { id: "special" offers { product_id: "cards" resource_change {
        resources { definition_id: "resource.card_test_01" amount: 2 }
        resources { definition_id: "resource.Premium" amount: -10 } } } })");
    game.ChestContents["resource.chest_free"] = {
        FromText<ResourceChangesDTO>(R"(resources { definition_id: "resource.Premium" amount: 7 })")};
}

ServerTest::~ServerTest()
{
    // The server has to end before its folder goes; as a member it would otherwise outlive this
    // body.
    server.reset();
    // With an error code remove_all reports a failure here instead of throwing out of the
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(options.DataFolder, ignored);
}

void ServerTest::Start()
{
    // The server must be up first, as Register asks it for its port.
    Restart();
    me = Register();
}

void ServerTest::Restart()
{
    // emplace destroys the running server before it builds the next, so two never use the data
    // folder at once. The folder stays, which lets a test see what was saved.
    server.emplace(options, game);
}

// Adds an entry on each call; a second call with the same id does not raise the first amount.
void ServerTest::StartWith(const std::string& resourceId, std::int64_t amount)
{
    ResourceDataDTO& resource = *game.StartResources.add_resources();
    resource.set_definition_id(resourceId);
    resource.set_amount(amount);
}

Login ServerTest::Register()
{
    return Login::FromJson(PostJson("/core/api/account/direct-play", "{}").Body);
}

RawAnswer ServerTest::PostJson(const std::string& path, const std::string& json, const RawHeaders& headers)
{
    RawHeaders withType = headers;
    // Adds the type only when the caller gave none. The map compares exact spelling, so an
    // override must be keyed "Content-Type".
    withType.try_emplace("Content-Type", "application/json");
    return SendHttp(server->Port(), "POST", path, json, withType);
}

// Stamps the header with the clock's present time, so it must be built after any Wait meant to
// come before the call. The loop follows the report: an entry in `welcomed` for a quarter that is
// not reported is not sent.
std::string ServerTest::SyncHeader(const Report& report) const
{
    SyncData sync;
    *sync.mutable_time_stamp() = DtoConverterHelper::ToTimestamp(clock());
    for (const auto& [quarterId, amount] : report) {
        IdleResourceSyncData& entry = *sync.add_idle_resource_after();
        entry.set_active_quarter_definition_id(quarterId);
        entry.mutable_idle_resource_after()->set_definition_id("resource.SoftCurrency");
        entry.mutable_idle_resource_after()->mutable_amount()->set_value(amount);
        // Without an entry the whole `welcomed` part stays unset, which differs from one sent with
        // no times in it.
        if (const auto said = welcomed.find(quarterId); said != welcomed.end()) {
            WelcomedSyncData& words = *entry.mutable_welcomed();
            if (said->second.Until)
                *words.mutable_until() = DtoConverterHelper::ToTimestamp(*said->second.Until);
            if (said->second.Offered)
                *words.mutable_offered() = DtoConverterHelper::ToTimestamp(*said->second.Offered);
            if (said->second.UntilLeft)
                *words.mutable_until_left() = DtoConverterHelper::ToTimestamp(*said->second.UntilLeft);
            words.set_collecting(said->second.Collecting);
        }
    }
    // The serialized message is binary, which a header cannot carry as it is.
    return Engine::Strings::ToBase64(sync.SerializeAsString());
}

WrappedResponse ServerTest::Send(const Login& player, Call call, const std::string& body, const std::string& sync)
{
    const Endpoint& endpoint = RequestMapping::Get(call);
    const RawAnswer answer = SendHttp(
        server->Port(), std::string(RequestMapping::NameOf(endpoint.Method)), std::string(endpoint.Path),
        EncodeBody(endpoint, body),
        {{"Host", Zavrinto::Server::LocalServer::Host}, {"X-AUTH-TOKEN", player.sessionId}, {"Sync-Data", sync}});
    // A refusal that comes with status 200 does not throw; it is left in the answer's error() for
    // the caller.
    if (answer.Status != 200)
        throw std::runtime_error(fmt::format("{} gave {}: {}", endpoint.Path, answer.Status, answer.Body));
    return Wire::Parse<WrappedResponse>(answer.Body);
}

WrappedResponse ServerTest::Try(Call call, const std::string& body, const Report& report)
{
    // Comes before SyncHeader, so that the header carries the later time.
    Wait(1);
    return Send(me, call, body, SyncHeader(report));
}

void ServerTest::Act(Call call, const std::string& body, const Report& report)
{
    const WrappedResponse answer = Try(call, body, report);
    // ASSERT leaves Act at once, so a refused answer never reaches the check of its first entry.
    // It leaves only Act: the calling test goes on.
    ASSERT_EQ(answer.error(), NONE) << RequestMapping::NameOf(call) << " " << body << ": " << answer.error_message();
    EXPECT_EQ(TypesIn(answer).at(0), "VoidResponse");
}

std::int64_t ServerTest::SavedAmount(const std::string& resourceId)
{
    const auto saved = Saved<ResourceStartPush>();
    const auto found = std::ranges::find(saved.resources(), resourceId, &ResourceDTO::definition_id);
    // A resource that the startup does not list counts as 0.
    return found == saved.resources().end() ? 0 : found->amount();
}

QuarterDTO ServerTest::SavedQuarter(int index)
{
    // Looks in the player's first city only.
    return Saved<StartupResponse>().cities().cities().at(0).quarters().at(index);
}

std::string ServerTest::SavedGame()
{
    const WrappedResponse startup = Send(Call::Startup);
    std::string text;
    for (const google::protobuf::Any& entry : startup.content()) {
        const auto message = ProtobufAnyMapping::Unpack(entry);
        // Unpack gives a message of unknown type, so the casts pick out the two whose changing
        // fields must be cleared before the text is made.
        if (auto* profile = dynamic_cast<PlayerChangedResponse*>(message.get()))
            profile->clear_last_login();
        if (auto* cities = dynamic_cast<StartupResponse*>(message.get()))
            cities->mutable_cities()->mutable_cities(0)->clear_last_update();
        // The server time and the socket login are left out whole, so that the texts of two
        // startups can be compared directly.
        if (!entry.Is<ServerTimeDTO>() && !entry.Is<SocketLoginResponse>())
            text += message->DebugString();
    }
    return text;
}

} // namespace Testing
