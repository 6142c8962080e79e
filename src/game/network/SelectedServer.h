#pragma once

#include <string>

namespace Zavrinto::Game {

/// The server that was chosen at boot.
struct SelectedServer {
    /// Of the account server; also the prefix under which the player's credentials are stored.
    std::string MasterUrl;
    /// These two stay empty until the socket login is answered.
    std::string SocketToken;
    std::string SocketUrl;

    void SetSocketCredentials(std::string socketToken, std::string socketUrl)
    {
        SocketToken = std::move(socketToken);
        SocketUrl = std::move(socketUrl);
    }
};

/// One entry of the developers' server list.
struct ServerInfo {
    std::string MasterUrl;
    std::string ServerName;
};

} // namespace Zavrinto::Game
