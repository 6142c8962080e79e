/*
 * Keeps the chosen server and the connection flag, and publishes a message when the flag changes.
 */
#include "game/network/NetworkModel.h"

#include "engine/core/Exceptions.h"
#include "game/network/NetworkMessages.h"
#include "zavcore/message_hub/IMessageHubService.h"

namespace Zavrinto::Game {

SelectedServer& NetworkModel::SelectedServer()
{
    return Engine::Require(_selectedServer, "The selected server");
}

void NetworkModel::SelectServer(std::string masterUrl)
{
    // The whole value is replaced, so SocketToken and SocketUrl are empty again.
    _selectedServer = Game::SelectedServer{.MasterUrl = std::move(masterUrl)};
}

void NetworkModel::SetConnectedToServer(bool connected)
{
    if (connected == _connectedToServer)
        return;

    // A subscriber that is called during Publish still reads the old value from
    // ConnectedToServer(), so it must rely on the message's Connected.
    _messageHubService.Publish(NetworkMessages::ConnectionStatusChangedMessage{.Connected = connected});
    _connectedToServer = connected;
}

} // namespace Zavrinto::Game
