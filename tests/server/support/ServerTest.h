#pragma once

#include "game/network/wire/RequestMapping.h"
#include "game/network/wire/WireMessage.h"
#include "schema/communication.pb.h"
#include "schema/quarter.pb.h"
#include "server/DrivenClock.h"
#include "server/LocalServer.h"
#include "server/design/SampleGame.h"
#include "tests/server/support/RawConnections.h"
#include "zavcore/portal/PortalPayloads.h"

#include <gmock/gmock.h>
#include <google/protobuf/text_format.h>

namespace Testing {

using Call = Zavrinto::Game::EndpointId;
/// A registered player, as the account server describes them.
using Login = Zavrinto::Core::PortalPlayResponsePayload;
/// Idle currency by quarter id, as sync data reports it.
using Report = std::map<std::string, double>;

template <class Message>
Message FromText(const std::string& text)
{
    Message message;
    if (!google::protobuf::TextFormat::ParseFromString(text, &message))
        throw std::invalid_argument("Malformed message: " + text);
    return message;
}

/// The answer's entry of this type. Throws when there is none.
template <class Message>
Message EntryOf(const WrappedResponse& answer)
{
    Message message;
    for (const google::protobuf::Any& entry : answer.content()) {
        if (entry.UnpackTo(&message))
            return message;
    }
    throw std::runtime_error("No " + message.GetTypeName() + " in " + Zavrinto::Game::Wire::ToString(answer));
}

std::vector<std::string> TypesIn(const WrappedResponse& answer);

/// A real server in a folder of its own, on a driven clock, and a player who speaks to it on the wire. It serves
/// SampleDesign(), with the chest "resource.chest_free" (7 Premium) and the offer "cards" (2 cards for 10 Premium).
/// A failure that the server reports fails the test. Bodies are written in the text format of their messages.
class ServerTest : public testing::Test {
protected:
    ServerTest();
    ~ServerTest() override;

    /// Change `game` and `options` first. Start registers `me`; Restart keeps that session.
    void Start();
    void Restart();
    void Wait(double seconds) { clock.Advance(Engine::TimeSpan::FromSeconds(seconds)); }
    /// Adds to what a new player starts with.
    void StartWith(const std::string& resourceId, std::int64_t amount);

    Login Register();
    /// As application/json, unless `headers` say otherwise.
    RawAnswer PostJson(const std::string& path, const std::string& json, const RawHeaders& headers = {});
    std::string SyncHeader(const Report& report) const;
    /// Throws for any status but 200.
    WrappedResponse Send(const Login& player, Call call, const std::string& body = {}, const std::string& sync = {});
    WrappedResponse Send(Call call, const std::string& body = {}) { return Send(me, call, body); }
    /// A predicted action, a second after whatever came before.
    WrappedResponse Try(Call call, const std::string& body, const Report& report = {});
    /// As Try, and fails the test when it is refused.
    void Act(Call call, const std::string& body, const Report& report = {});

    /// What a startup gives now.
    template <class Message>
    Message Saved()
    {
        return EntryOf<Message>(Send(Call::Startup));
    }
    std::int64_t SavedAmount(const std::string& resourceId);
    QuarterDTO SavedQuarter(int index = 0);
    /// All of the player's game, without the parts of a startup that differ each time.
    std::string SavedGame();

    /// What the game says of a quarter beside its amount: which pay-outs for time away the amount holds, by when they
    /// ended. A quarter without an entry here is reported as by a game from before it said so.
    struct Welcomed {
        std::optional<Engine::DateTime> Until;
        std::optional<Engine::DateTime> Offered;
        /// When the game went to the background for the time away of `Until`.
        std::optional<Engine::DateTime> UntilLeft;
        /// The quarter is in view, and its cycles are collected as they end.
        bool Collecting = true;
    };
    std::map<std::string, Welcomed> welcomed;

    Zavrinto::Server::DrivenClock clock{Engine::DateTime::FromCalendar({.Year = 2030})};
    Zavrinto::Server::SampleGame game;
    Zavrinto::Server::LocalServerOptions options;
    std::optional<Zavrinto::Server::LocalServer> server;
    Login me;
};

} // namespace Testing
