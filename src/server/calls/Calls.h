#pragma once

namespace Zavrinto::Server {

class GameApi;
class SocketServer;

/// The design data, the startup answer, and the tracking calls, which are only acknowledged.
void InstallSessionCalls(GameApi& api);
/// Books what the automated buildings earn while the player is connected: as they play, and once their last socket
/// has gone.
void InstallPlayTime(SocketServer& sockets);
/// Placing, upgrading, collecting from and automating buildings.
void InstallBuildingCalls(GameApi& api);
/// Quarters, properties, structures and timed upgrades.
void InstallCityCalls(GameApi& api);
/// The player's level, managers, tutorials and discarded resources.
void InstallPlayerCalls(GameApi& api);
/// Quests, chests, ads, the survey and the shop.
void InstallRewardCalls(GameApi& api);
/// Founding, finding, joining and running guilds, and their message walls.
void InstallGuildCalls(GameApi& api);
/// The players ranked by level.
void InstallRankingCalls(GameApi& api);
/// The developer cheats, which only a server in developer mode accepts.
void InstallCheatCalls(GameApi& api);

} // namespace Zavrinto::Server
