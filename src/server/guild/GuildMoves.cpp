/*
 * Tells players over the socket when guild membership changes. Nothing is sent from here: the
 * frames are queued in the call's Pushes, and the ids of affected accounts go into its Changed
 * list. Moved handles one player's change of guild and chat channel, and Refresh brings a guild's
 * members up to date. Both look up the online members at the time of the call.
 */
#include "server/guild/GuildMoves.h"

#include "server/Backend.h"
#include "server/api/GameCall.h"
#include "zavcore/chat/ChatConstants.h"
#include "zavcore/json/Json.h"
#include "zavcore/network/StompConstants.h"

#include <nlohmann/json.hpp>

namespace Zavrinto::Server {

using namespace Core;
using namespace Core::CoreStompSocketConstants;

namespace {

StompMessage ChannelFrame(const char* method, std::int64_t guildId, const Json::Node& body)
{
    StompMessage frame = SocketServer::Message(ChatConstants::PLUGIN_CHAT, method, Json::ToText(body));
    frame.SetHeader(HEADER_TOPIC, GuildMoves::ChannelOf(guildId));
    return frame;
}

// An `except` that isn't among the players leaves nobody out.
void ToEveryone(std::vector<SocketPush>& pushes, const std::vector<int>& players, int except, const StompMessage& frame)
{
    for (const int player : players) {
        if (player != except)
            pushes.push_back({player, frame});
    }
}

} // namespace

std::string GuildMoves::ChannelOf(std::int64_t guildId)
{
    return GuildStore::ChannelOf(guildId);
}

std::vector<int> GuildMoves::PlayersOf(Backend& server, std::int64_t guildId)
{
    std::vector<int> players;
    for (const StoredMember& member : server.Guilds.Members(guildId)) {
        // Ids from SampleIdsFrom upwards belong to sample members, who are no players to notify.
        if (member.AccountId < GuildStore::SampleIdsFrom)
            players.push_back(member.AccountId);
    }
    return players;
}

std::vector<int> GuildMoves::OnlinePlayersOf(Backend& server, std::int64_t guildId)
{
    std::vector<int> players = server.Sockets.OnlinePlayers();
    // Starts from the open connections and keeps those in the guild, so offline members drop out.
    std::erase_if(players, [&](int player) { return server.Guilds.GuildOf(player) != guildId; });
    return players;
}

void GuildMoves::Moved(GameCall& call, int accountId, std::int64_t fromGuild, std::int64_t toGuild)
{
    Backend& server = call.Server;
    std::vector<SocketPush>& pushes = call.Pushes;
    // The moved player needs these events when somebody else made the call. The caller's own move
    // adds none here.
    if (accountId != call.AccountId) {
        const GuildPush guild = server.Rules.PushOf(toGuild);
        const GuildAccountPush role = server.Rules.AccountPushOf(accountId);
        pushes.push_back({accountId, SocketServer::Events({&guild, &role})});
        call.Changed.push_back(accountId);
    }

    // The old channel is left before the new one is joined, and the player gets the two frames in
    // that order.
    Json::Node left;
    left["userIds"] = Json::Node::array({accountId});
    const StompMessage leftFrame = ChannelFrame(ChatConstants::METHOD_USER_LEFT, fromGuild, left);
    // The player's own id in "user-left" takes the channel off their list.
    pushes.push_back({accountId, leftFrame});
    ToEveryone(pushes, OnlinePlayersOf(server, fromGuild), accountId, leftFrame);

    Json::Node joined;
    // An explicit object, so that the text holds {} and not null.
    joined["channelMetadata"] = Json::Node::object();
    pushes.push_back({accountId, ChannelFrame(ChatConstants::METHOD_JOINED_CHANNEL, toGuild, joined)});

    Json::Node user;
    user["id"] = accountId;
    user["metadata"]["public_name"] = server.Guilds.NameOf(accountId);
    Json::Node arrived;
    arrived["users"] = Json::Node::array({user});
    ToEveryone(pushes, OnlinePlayersOf(server, toGuild), accountId,
               ChannelFrame(ChatConstants::METHOD_USER_JOINED, toGuild, arrived));
}

void GuildMoves::Refresh(GameCall& call, std::int64_t guildId, int except)
{
    const GuildPush guild = call.Server.Rules.PushOf(guildId);
    ToEveryone(call.Pushes, OnlinePlayersOf(call.Server, guildId), except, SocketServer::Events({&guild}));
    // Unlike the frames above, this list takes in offline players too.
    for (const int player : PlayersOf(call.Server, guildId)) {
        if (player != except)
            call.Changed.push_back(player);
    }
}

} // namespace Zavrinto::Server
