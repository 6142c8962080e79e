#pragma once

#include "server/socket/SocketServer.h"

#include <cstdint>
#include <string>

namespace Zavrinto::Server {

struct Backend;
class GameCall;

/// The socket frames that tell players of changes in a guild. Each is delivered once the call has been committed.
namespace GuildMoves {

std::string ChannelOf(std::int64_t guildId);

/// A player has changed guilds: they leave the old channel for the new one, and the members of both hear of it. The
/// player who made the call has the new guild in their answer already.
void Moved(GameCall& call, int accountId, std::int64_t fromGuild, std::int64_t toGuild);
/// The guild as it is now, for every member but `except`, so that their lists follow. Every other member's game has
/// changed, also when they have no socket to hear it on.
void Refresh(GameCall& call, std::int64_t guildId, int except);
/// The real players of a guild, sample players left out. The town's guild lists only its first hundred.
std::vector<int> PlayersOf(Backend& server, std::int64_t guildId);
/// The players of a guild who have a socket to hear it on, however many the guild has.
std::vector<int> OnlinePlayersOf(Backend& server, std::int64_t guildId);

} // namespace GuildMoves

} // namespace Zavrinto::Server
