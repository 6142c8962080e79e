/*
 * Serves a guild's chat over the socket: new lines, who is online, history, names and read marks.
 * InstallChat registers the handlers, and those for chat requests first check through OwnChannel
 * that the frame's topic is the caller's guild channel. Answers to the caller go into
 * call.Replies, while a new line goes to the guild's online players through call.Pushes. Lines and
 * read marks are kept in Guilds, the pace of sending in one PlayerPace. Handlers report failure by
 * throwing std::invalid_argument for a malformed request or Refusal for one that is not allowed.
 */
#include "server/chat/Chat.h"

#include "server/Backend.h"
#include "server/PlayerPace.h"
#include "server/Refusal.h"
#include "server/chat/ShownText.h"
#include "server/guild/GuildMoves.h"
#include "zavcore/chat/ChatConstants.h"
#include "zavcore/json/Json.h"
#include "zavcore/network/StompConstants.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace Zavrinto::Server {

using namespace Core;
using namespace Core::ChatConstants;
using namespace Core::CoreStompSocketConstants;

namespace {

// Compared with std::string::size, so it counts bytes of UTF-8: 600 letters of two bytes make 1200
// and are too long.
constexpr std::size_t MaxLineSize = 1000;
constexpr std::size_t MaxCustomDataSize = 2000;
/// The game's own data is flat. A history puts it four levels down, and the client reads 64 levels at most.
constexpr int MaxCustomDataDepth = 8;
constexpr int DefaultHistory = 50;

// A plain value or an empty object counts 1, so {"a": {"b": 1}} gives 3. The recursion goes as
// deep as the data, which Send bounds by checking the size first.
int DepthOf(const Json::Node& node)
{
    int deepest = 0;
    if (node.is_structured()) {
        for (const Json::Node& child : node)
            deepest = std::max(deepest, DepthOf(child));
    }
    return 1 + deepest;
}

Json::Node UserOf(Backend& server, int accountId)
{
    Json::Node user;
    user["id"] = accountId;
    user["metadata"]["public_name"] = server.Guilds.NameOf(accountId);
    return user;
}

// The throw for a non-object passes the catch below, which takes the JSON library's own errors
// alone. Callers see std::invalid_argument either way and can search the result as an object.
Json::Node BodyOf(const SocketCall& call)
{
    try {
        const Json::Node body = Json::Parse(call.Frame.Body());
        if (!body.is_object())
            throw std::invalid_argument("The body is no JSON object.");
        return body;
    } catch (const Json::Node::exception& error) {
        throw std::invalid_argument(std::string("The body is malformed: ") + error.what());
    }
}

/// The one channel that a player may speak in and read: their guild's.
std::string OwnChannel(SocketCall& call)
{
    const std::string channel = call.Frame[HEADER_TOPIC].value_or("");
    // The guild is looked up on each call, so after a change of guild the old channel is refused.
    // A missing topic is compared as an empty string.
    if (channel != GuildMoves::ChannelOf(call.Server.Guilds.GuildOf(call.AccountId)))
        throw Refusal(NOT_ALLOWED, "The player is not in that channel.");
    return channel;
}

std::int64_t NowInMilliseconds(const SocketCall& call)
{
    return call.Server.Options.Clock().ToUnixMilliseconds();
}

void Reply(SocketCall& call, const char* plugin, const char* method, const std::string& channel,
           const Json::Node& payload)
{
    Json::Node body;
    body[JSON_NODE_PLAYLOAD_WRAPPER] = payload;
    StompMessage reply = SocketServer::Message(plugin, method, Json::ToText(body));
    reply.SetHeader(HEADER_TOPIC, channel);
    call.Replies.push_back(std::move(reply));
}

Json::Node CustomDataOf(const Json::Node& body)
{
    // Missing or non-object data becomes {}, so the text that Send stores is a JSON object that
    // History can parse again.
    const auto found = body.find("customData");
    return found != body.end() && found->is_object() ? *found : Json::Node::object();
}

/// The server sets the author, the id and the time; only the text and the game's data come from the client.
void Send(SocketCall& call, PlayerPace& pace)
{
    const std::string channel = OwnChannel(call);
    const Json::Node body = BodyOf(call);
    const std::string text = Json::ValueText(Json::Member(body, "message"));
    const std::string customData = Json::ToText(CustomDataOf(body));
    if (text.empty() || text.size() > MaxLineSize)
        throw Refusal(NOT_ALLOWED, "A chat line has 1 to 1000 characters.");
    if (customData.size() > MaxCustomDataSize)
        throw Refusal(NOT_ALLOWED, "The line's game data has more than 2000 bytes.");
    // Without the lineBreaks argument "\n" is refused too, as are invalid UTF-8 and characters
    // that show nothing.
    if (!ShownText::IsPlain(text))
        throw Refusal(NOT_ALLOWED, "A chat line is one line, without control characters.");
    if (DepthOf(CustomDataOf(body)) > MaxCustomDataDepth)
        throw Refusal(NOT_ALLOWED, "The line's game data is nested too deeply.");
    const SocketLimits& limits = call.Server.Options.Limits;
    // Asked last, so that a line refused by the checks above does not count against the player's
    // pace.
    if (!pace.Take(call.AccountId, call.Server.Options.Clock(), limits.ChatLinesAtOnce, limits.ChatLineEvery))
        throw Refusal(NOT_ALLOWED, "Too many lines at once: wait a moment.");

    const std::int64_t timestamp = NowInMilliseconds(call);
    const std::int64_t id =
        call.Server.Guilds.AddChatLine(channel, call.AccountId, text, customData, timestamp, limits.ChatLinesKept);

    Json::Node line;
    line["user"] = call.AccountId;
    line["message"] = text;
    line["timestamp"] = timestamp;
    line["customData"] = CustomDataOf(body);
    StompMessage frame = SocketServer::Message(PLUGIN_CHAT, METHOD_SEND_MESSAGE, Json::ToText(line));
    frame.SetHeader(HEADER_TOPIC, channel);
    // History builds its uuid the same way, so a line stored as 42 is "line-42" both when pushed
    // and when read later.
    frame.SetHeader(HEADER_UUID, "line-" + std::to_string(id));
    for (const int player : GuildMoves::OnlinePlayersOf(call.Server, call.Server.Guilds.GuildOf(call.AccountId)))
        call.Pushes.push_back({player, frame});
}

void Who(SocketCall& call)
{
    const std::string channel = OwnChannel(call);
    Json::Node payload;
    // Set up front, so that an empty list is written as [] and not as null.
    payload["userIds"] = Json::Node::array();
    for (const int player : GuildMoves::OnlinePlayersOf(call.Server, call.Server.Guilds.GuildOf(call.AccountId)))
        payload["userIds"].push_back(player);
    Reply(call, PLUGIN_CHAT, METHOD_COMMAND_WHO, channel, payload);
}

void History(SocketCall& call)
{
    const std::string channel = OwnChannel(call);
    const Json::Node body = BodyOf(call);
    const auto asked = body.find("maxMessages");
    // With 200 lines kept, 20 gives 20 and 500 gives 200; a missing, non-integer, zero or negative
    // number gives 50.
    const int count = asked != body.end() && asked->is_number_integer() && asked->get<int>() > 0
                          ? std::min(asked->get<int>(), call.Server.Options.Limits.ChatLinesKept)
                          : DefaultHistory;

    Json::Node payload;
    payload["users"] = Json::Node::array();
    payload["messages"] = Json::Node::array();
    // Ids in order of first appearance, without repeats. Lines by 7, 3 and 7 in a guild of 3 and 9
    // give 7, 3, 9: authors who have left still get an entry, and so do members who wrote nothing.
    std::vector<int> authors;
    for (const StoredChatLine& stored : call.Server.Guilds.ChatLines(channel, count)) {
        Json::Node line;
        line["uuid"] = "line-" + std::to_string(stored.Id);
        line["user"] = stored.AccountId;
        line["text"] = stored.Text;
        line["timestamp"] = stored.Timestamp;
        line["customData"] = Json::Parse(stored.CustomData);
        payload["messages"].push_back(std::move(line));
        if (std::ranges::find(authors, stored.AccountId) == authors.end())
            authors.push_back(stored.AccountId);
    }
    for (const int player : GuildMoves::PlayersOf(call.Server, call.Server.Guilds.GuildOf(call.AccountId))) {
        if (std::ranges::find(authors, player) == authors.end())
            authors.push_back(player);
    }
    for (const int author : authors)
        payload["users"].push_back(UserOf(call.Server, author));
    // Reading the history does not move this mark; the handler for PLUGIN_MARK_AS_READ does.
    payload["lastSeen"] = call.Server.Guilds.LastSeen(call.AccountId, channel);
    Reply(call, PLUGIN_CHAT_RPC, METHOD_GET_HISTORY, channel, payload);
}

void UserMetadata(SocketCall& call)
{
    const std::string channel = OwnChannel(call);
    const Json::Node body = BodyOf(call);
    const auto user = body.find("userId");
    if (user == body.end() || !user->is_number_integer())
        throw std::invalid_argument("The request names no user.");
    Reply(call, PLUGIN_CHAT_RPC, METHOD_GET_USER_METADATA, channel, UserOf(call.Server, user->get<int>()));
}

/// The client counts its socket as connected only once it has this.
void Greet(SocketCall& call)
{
    Json::Node body;
    body["userMetadata"]["public_name"] = call.Server.Accounts.Get(call.AccountId).Name;
    body["channels"] = Json::Node::object();
    body["channels"][GuildMoves::ChannelOf(call.Server.Guilds.GuildOf(call.AccountId))]["metadata"] =
        Json::Node::object();
    call.Replies.push_back(SocketServer::Message(PLUGIN_CHAT, METHOD_CONNECTED, Json::ToText(body)));
}

// The table takes plain function pointers, so a handler that needs state of its own, such as Send,
// must be called before it. A frame without a method is looked up as an empty name.
void Dispatch(SocketCall& call, std::initializer_list<std::pair<std::string_view, void (*)(SocketCall&)>> methods)
{
    const std::string method = call.Frame[HEADER_PLUGIN_METHOD].value_or("");
    for (const auto& [name, handler] : methods) {
        if (name == method)
            return handler(call);
    }
    throw Refusal(NOT_FOUND, "The chat has no method '" + method + "'.");
}

} // namespace

void InstallChat(SocketServer& sockets)
{
    sockets.AddGreeting(&Greet);
    // The shared pointer lets copies of the handler use one PlayerPace, and lets the handler
    // change it though its call operator is const.
    sockets.AddPlugin(PLUGIN_CHAT, [pace = std::make_shared<PlayerPace>()](SocketCall& call) {
        if (call.Frame[HEADER_PLUGIN_METHOD] == METHOD_SEND_MESSAGE)
            return Send(call, *pace);
        Dispatch(call, {{METHOD_COMMAND_WHO, &Who}});
    });
    sockets.AddPlugin(PLUGIN_CHAT_RPC, [](SocketCall& call) {
        Dispatch(call, {{METHOD_GET_HISTORY, &History}, {METHOD_GET_USER_METADATA, &UserMetadata}});
    });
    sockets.AddPlugin(PLUGIN_MARK_AS_READ, [](SocketCall& call) {
        call.Server.Guilds.SetLastSeen(call.AccountId, OwnChannel(call), NowInMilliseconds(call));
    });
}

} // namespace Zavrinto::Server
