/*
 * Loads the list of servers from a JSON resource and keeps it in an engine global, so later calls
 * return the same vector.
 */
#include "game/devtools/ServerConfig.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"

#include <nlohmann/json.hpp>

namespace Zavrinto::Game {

namespace {

// The member's initializer does the loading, so it happens when the global is first created.
struct LoadedServers {
    std::vector<ServerInfo> Servers = [] {
        const auto text = Engine::Resources::LoadText(ServerConfig::ResourcesPath);
        if (!text) {
            Engine::Log::Error("The server list " + std::string(ServerConfig::ResourcesPath) + " is missing.");
            return std::vector<ServerInfo>();
        }
        return ServerConfig::Parse(*text);
    }();
};

} // namespace

const std::vector<ServerInfo>& ServerConfig::ServerList()
{
    return Engine::Global<LoadedServers>().Servers;
}

std::vector<ServerInfo> ServerConfig::Parse(std::string_view text)
{
    std::vector<ServerInfo> servers;
    try {
        const auto json = nlohmann::ordered_json::parse(text);
        for (const auto& server : json.at("servers"))
            servers.push_back({.MasterUrl = server.at("url"), .ServerName = server.at("name")});
    } catch (const nlohmann::json::exception& error) {
        Engine::Log::Error(std::string("The server list cannot be read: ") + error.what());
        // Entries before the bad one are already in the list. If the third of three lacks its
        // name, the result is empty rather than the first two.
        servers.clear();
    }
    return servers;
}

} // namespace Zavrinto::Game
