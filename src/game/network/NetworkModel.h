#pragma once

#include "game/network/SelectedServer.h"

#include <optional>

namespace Zavrinto::Core {
class IMessageHubService;
}

namespace Zavrinto::Game {

/// Which server the game talks to, and whether it is connected. The scene's context owns it.
class NetworkModel {
public:
    static constexpr char AccessTokenKey[] = "X-AUTH-TOKEN";
    static constexpr char SyncDataHeaderKey[] = "Sync-Data";
    /// A JSON array of texts: the "Sync-Data" of each action of a batch, in its order, and "" for one without.
    static constexpr char BatchSyncDataHeaderKey[] = "Batch-Sync-Data";
    static constexpr char AuthorizationHeaderKey[] = "Authorization";
    static constexpr char AuthorizationTokenFormat[] = "Basic {0}";
    static constexpr char CoreApiPath[] = "/core/api";
    static constexpr char PushUrl[] = "/core/api/push/register/";

    explicit NetworkModel(Core::IMessageHubService& messageHubService) : _messageHubService(messageHubService) {}

    bool HasSelectedServer() const { return _selectedServer.has_value(); }
    /// Throws before SelectServer.
    Game::SelectedServer& SelectedServer();
    /// Forgets the socket credentials.
    void SelectServer(std::string masterUrl);

    bool ConnectedToServer() const { return _connectedToServer; }
    /// A change is announced first, and stored afterwards.
    void SetConnectedToServer(bool connected);

private:
    Core::IMessageHubService& _messageHubService;
    std::optional<Game::SelectedServer> _selectedServer;
    bool _connectedToServer = false;
};

} // namespace Zavrinto::Game
