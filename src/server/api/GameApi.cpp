/*
 * Takes a game call from its HTTP request to its packed answer. TryAnswer finds the endpoint and
 * the account, and Run decodes the input, looks for an earlier answer, runs the registered handler
 * inside a transaction and commits. Repeats are caught in two ways: the replay store gives a whole
 * call its first answer again, while the time stamp and digests in the player's ledger let a batch
 * skip actions that were applied before. Handlers have to be registered before their endpoints are
 * called.
 */
#include "server/api/GameApi.h"

#include "engine/core/Strings.h"
#include "game/network/wire/DtoConverterHelper.h"
#include "game/network/wire/ProtobufAnyMapping.h"
#include "game/network/wire/WireFormatError.h"
#include "schema/batch.pb.h"
#include "server/Backend.h"
#include "server/Refusal.h"
#include "server/accounts/Secrets.h"
#include "zavcore/json/Json.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Zavrinto::Server {

using namespace Game;

namespace {

/// Far beyond any game, and small enough that no arithmetic on it overflows.
constexpr int MaxIdleExponent = 30'000;

/// A flaw of the request is a refusal, where a flaw of the stored data is the server's failure.
auto Decode(const char* what, auto read)
{
    // Wraps only the reading of input. A WireFormatError that a handler throws by itself is not
    // turned into a refusal here.
    try {
        return read();
    } catch (const WireFormatError& error) {
        throw Refusal(UNKNOWN, std::string(what) + " is malformed: " + error.what());
    }
}

std::unique_ptr<Wire::Message> ReadBody(const Endpoint& endpoint, const std::string& bytes)
{
    // Without a body type the bytes are ignored and the handler gets null, which suits the
    // handlers that were added without a body.
    if (!endpoint.BodyType)
        return nullptr;
    auto body = ProtobufAnyMapping::Create(*endpoint.BodyType);
    Wire::ParseInto(*body, bytes);
    return body;
}

bool IsPossibleAmount(const IdleNumberDTO& amount)
{
    // The finite check also turns away NaN. Zero is allowed and both ends of the exponent's range
    // count as possible: 30000 passes, 30001 does not.
    return std::isfinite(amount.value()) && amount.value() >= 0 && amount.exp() >= -MaxIdleExponent &&
           amount.exp() <= MaxIdleExponent;
}

std::optional<SyncData> ReadSyncData(const std::string& header)
{
    if (header.empty())
        return std::nullopt;
    const auto bytes = Engine::Strings::FromBase64(header);
    if (!bytes)
        throw WireFormatError("It is not base64.");

    auto sync = Wire::Parse<SyncData>(*bytes);
    // WasApplied and MarkApplied order actions by this time, so it has to be a real one after the
    // epoch.
    if (DtoConverterHelper::ToDateTime(sync.time_stamp()) <= Engine::DateTime::UnixEpoch())
        throw WireFormatError("It has no time.");
    for (const IdleResourceSyncData& entry : sync.idle_resource_after()) {
        if (!entry.idle_resource_after().has_amount() || !IsPossibleAmount(entry.idle_resource_after().amount()))
            throw WireFormatError("It has an impossible amount.");
        // Each moment that it names must be one, or converting it throws.
        const WelcomedSyncData& welcomed = entry.welcomed();
        if (welcomed.has_until())
            DtoConverterHelper::ToDateTime(welcomed.until());
        if (welcomed.has_offered())
            DtoConverterHelper::ToDateTime(welcomed.offered());
        if (welcomed.has_until_left())
            DtoConverterHelper::ToDateTime(welcomed.until_left());
    }
    return sync;
}

/// One "Sync-Data" text for each call of the batch, or nothing for a batch without them.
std::optional<std::vector<std::string>> ReadBatchSyncData(const std::string& header, int calls)
{
    if (header.empty())
        return std::nullopt;
    Core::Json::Node texts;
    try {
        texts = Core::Json::Parse(header);
    } catch (const std::invalid_argument& error) {
        throw WireFormatError(error.what());
    }
    // RunBatch indexes the list by the number of the call, so a list of another length has to be
    // refused here.
    if (!texts.is_array() || std::ssize(texts) != calls)
        throw WireFormatError("It is not a list with a text for each call.");
    std::vector<std::string> result;
    for (const Core::Json::Node& text : texts) {
        // An empty text is accepted: ReadSyncData takes it as a call without sync data.
        if (!text.is_string())
            throw WireFormatError("It is not a list with a text for each call.");
        result.push_back(text.get<std::string>());
    }
    return result;
}

std::string DigestOf(std::string_view body, std::string_view syncData)
{
    // Run and RunBatch both build the digest from the body's bytes and the encoded sync text, so
    // an action that was applied alone is recognised when the same bytes come again in a batch.
    return Secrets::Digest(std::string(body) + '\n' + std::string(syncData));
}

/// Whether the action was applied before: the client sends its actions in order and never stamps one earlier than the
/// last, so one with an earlier time stamp than the latest applied was applied too.
bool WasApplied(const Ledger& state, const SyncData& sync, const std::string& digest)
{
    // With a latest time of 500 and the digests A and B, an action at 400 counts as applied, and
    // so does A at 500. C at 500 and anything at 600 are new.
    const std::int64_t ticks = DtoConverterHelper::ToDateTime(sync.time_stamp()).Ticks();
    return ticks < state.LastActionTicks ||
           (ticks == state.LastActionTicks && std::ranges::count(state.LastActionDigests, digest) > 0);
}

void MarkApplied(Ledger& state, const SyncData& sync, const std::string& digest)
{
    // Keeps digests for the latest time only, so the list stays short. From 500 with A and B, C at
    // 500 makes it A, B and C, C at 600 leaves 600 with C alone, and an action at 400 changes
    // nothing.
    const std::int64_t ticks = DtoConverterHelper::ToDateTime(sync.time_stamp()).Ticks();
    if (ticks > state.LastActionTicks) {
        state.LastActionTicks = ticks;
        state.LastActionDigests = {digest};
    } else if (ticks == state.LastActionTicks && std::ranges::count(state.LastActionDigests, digest) == 0) {
        state.LastActionDigests.push_back(digest);
    }
}

HttpAnswer Envelope(std::string bytes)
{
    return {HttpStatus::Ok, std::move(bytes), ContentTypes::Protobuf};
}

} // namespace

GameApi::GameApi(Backend& backend) : _backend(backend), _replays(backend.Storage)
{
    // Both routes hold `this`, so the object has to stay at its address for as long as it answers
    // calls.
    Add(EndpointId::Startup, CallKind::Repeatable, std::bind_front(&GameApi::RunStartup, this));
    Add<BatchedRequestsRequest>(EndpointId::BatchBatch, CallKind::Command, std::bind_front(&GameApi::RunBatch, this));
}

void GameApi::Add(EndpointId endpoint, CallKind kind, Handler handler)
{
    // Drops the body before calling the handler. A second handler for the same endpoint replaces
    // the first.
    _routes[endpoint] = {kind, [handler = std::move(handler)](GameCall& call, const Wire::Message*) { handler(call); }};
}

void GameApi::AddRoute(EndpointId endpoint, const Wire::MessageType* bodyType, Route route)
{
    // The template Add casts the body to its type without a check, which holds only because a
    // mismatch is caught here, when the handler is registered.
    if (RequestMapping::Get(endpoint).BodyType != bodyType)
        throw std::logic_error("The handler of " + std::string(RequestMapping::NameOf(endpoint)) +
                               " takes the wrong body.");
    _routes[endpoint] = std::move(route);
}

void GameApi::AddStartupSection(Handler section)
{
    _startupSections.push_back(std::move(section));
}

std::optional<HttpAnswer> GameApi::TryAnswer(const HttpRequest& request)
{
    // Comes before the session check, so a path that is not the game's is left to others instead
    // of being answered as forbidden.
    const Endpoint* endpoint = RequestMapping::FindByPath(request.Path);
    if (!endpoint)
        return std::nullopt;
    const auto accountId = _backend.Accounts.FindByToken(request.SessionToken, TokenKind::Session);
    if (!accountId)
        return HttpAnswer{HttpStatus::Forbidden, "The session is not valid."};
    if (request.Method != RequestMapping::NameOf(endpoint->Method))
        return HttpAnswer{HttpStatus::MethodNotAllowed, "The method is wrong."};

    try {
        return Envelope(Run(*endpoint, request, *accountId));
    } catch (const Refusal& refusal) {
        // A refusal travels as a successful HTTP answer with the error inside. Other exceptions
        // are not caught here and reach the caller.
        WrappedResponse answer;
        answer.set_error(refusal.Code);
        answer.set_error_message(refusal.what());
        return Envelope(answer.SerializeAsString());
    }
}

std::string GameApi::Run(const Endpoint& endpoint, const HttpRequest& request, int accountId)
{
    const auto found = _routes.find(endpoint.Identifier);
    if (found == _routes.end())
        throw Refusal(NOT_FOUND, "The local server does not offer " + request.Path + ".");
    const Route& route = found->second;
    // Decoding comes before the replay lookup and the transaction, so a malformed call gets to
    // neither.
    const auto body = Decode("The body", [&] { return ReadBody(endpoint, request.Body); });
    auto sync = Decode("The sync data", [&] { return ReadSyncData(request.SyncData); });

    // A command is always protected against a repeat, an action only if it has sync data, and a
    // repeatable call never. A repeat returns below without running its handler.
    const bool appliesOnce = route.Kind == CallKind::Command || (route.Kind == CallKind::Action && sync);
    if (auto earlier = appliesOnce ? _replays.Find(accountId, request) : std::nullopt)
        return std::move(*earlier);

    Transaction transaction(_backend.Storage);
    // Copied because the next line moves `sync` into the call.
    const std::optional<SyncData> stamp = route.Kind == CallKind::Action ? sync : std::nullopt;
    GameCall call(_backend, request, accountId, std::move(sync));
    // Sent ahead of whatever the handler sends, so the handler of such an endpoint need not send
    // it.
    if (endpoint.ReplyType == VoidResponse::descriptor())
        call.Send(VoidResponse());
    route.Handle(call, body.get());
    // Has to come before Finish, which saves the ledger, or the mark would be lost. It is what
    // lets RunBatch skip this action later.
    if (stamp)
        MarkApplied(call.Caller().State, *stamp, DigestOf(request.Body, request.SyncData));
    std::string answer = call.Finish().SerializeAsString();
    if (appliesOnce)
        _replays.Remember(accountId, request, answer);
    else
        _replays.NoteLaterCall(accountId);
    // Whoever hears of this call, or has had their game changed by it unheard, may have had a call of theirs undone.
    for (const SocketPush& push : call.Pushes)
        call.Changed.push_back(push.AccountId);
    // Sorting brings equal accounts together, as unique drops only neighbours: 7, 3, 7 becomes 3,
    // 7.
    std::ranges::sort(call.Changed);
    call.Changed.erase(std::ranges::unique(call.Changed).begin(), call.Changed.end());
    for (const int other : call.Changed) {
        // The caller is left out, so that the answer remembered for it above is not forgotten at
        // once.
        if (other != accountId)
            _replays.Forget(other);
    }
    transaction.Commit();

    // Follows the commit, so nobody is told of a change that was not stored.
    _backend.Sockets.Deliver(call.Pushes);
    return answer;
}

void GameApi::RunStartup(GameCall& call) const
{
    // Nothing is caught here: a section that refuses makes the whole startup a refusal.
    for (const Handler& section : _startupSections)
        section(call);
}

void GameApi::RunBatch(GameCall& call, const BatchedRequestsRequest& batch) const
{
    const auto syncTexts = Decode("The batch's sync data",
                                  [&] { return ReadBatchSyncData(call.Request.BatchSyncData, batch.requests_size()); });
    for (int index = 0; index < batch.requests_size(); ++index) {
        const google::protobuf::Any& entry = batch.requests(index);
        // An entry that cannot be read, or is no action, throws outside the inner try. That ends
        // the whole call before Finish and Commit, where a refusal by a handler costs only its own
        // action.
        const auto body = Decode("The batch", [&] { return ProtobufAnyMapping::Unpack(entry); });
        const Route& action = ActionFor(body.get());
        const std::string syncText = syncTexts ? syncTexts->at(index) : std::string();
        const auto sync = Decode("The sync data", [&] { return ReadSyncData(syncText); });
        const std::string digest = DigestOf(entry.value(), syncText);
        Player& player = call.Caller();
        // Marks are set as the loop goes, so an entry that stands twice in one batch is skipped
        // the second time. Without sync data an entry is never skipped.
        if (sync && WasApplied(player.State, *sync, digest))
            continue;

        // A handler may refuse after changing something, so the player is put back whole. The copy
        // covers nothing else of the call, which relies on an action changing only the caller's
        // ledger.
        const Player before = player;
        try {
            // Gives the player this entry's own sync data, as Caller built it with that of the
            // whole request.
            player.BeginNextAction(sync);
            action.Handle(call, body.get());
            // Reached only if the handler did not refuse, so a refused action leaves no mark.
            if (sync)
                MarkApplied(player.State, *sync, digest);
        } catch (const Refusal& refusal) {
            // A batch may repeat what was applied already, so it does whatever is still possible.
            player = before;
            call.Server.Note(fmt::format("Player {} had action {} of a batch ({}) refused: {}", call.AccountId,
                                         index + 1, body->GetDescriptor()->name(), refusal.what()));
        }
    }
}

/// A batch carries no paths, but no two actions have the same type of body.
const GameApi::Route& GameApi::ActionFor(const Wire::Message* body) const
{
    // Only actions match, so a batch cannot hold a command, and therefore no other batch. A null
    // body falls through to the refusal.
    for (const auto& [endpoint, route] : _routes) {
        if (body && route.Kind == CallKind::Action && RequestMapping::Get(endpoint).BodyType == body->GetDescriptor())
            return route;
    }
    throw Refusal(NOT_ALLOWED, "The batch holds something that is no action.");
}

} // namespace Zavrinto::Server
