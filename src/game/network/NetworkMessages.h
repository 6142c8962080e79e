#pragma once

#include "zavcore/message_hub/IMessage.h"

#include <boost/describe/enum.hpp>
#include <memory>
#include <string>

namespace Zavrinto::Core {
struct SessionInfo;
}

namespace Zavrinto::Game {

/// How far the session chart has come.
enum class NetworkStatus {
    Undefined,
    WaitingForNetworkConnection,
    WaitingForAuthentication,
    Authenticated,
    WaitingForStartup,
    WaitingForWebSocketConnection,
    ConnectedToWebSocket
};
BOOST_DESCRIBE_ENUM(NetworkStatus, Undefined, WaitingForNetworkConnection, WaitingForAuthentication, Authenticated,
                    WaitingForStartup, WaitingForWebSocketConnection, ConnectedToWebSocket)

/// What the network layer announces.
struct NetworkMessages {
    struct NetworkStatusChangedMessage : Core::IMessage {
        NetworkStatus Status = NetworkStatus::Undefined;
    };

    /// The account server has accepted a login or a registration.
    struct AuthenticationSuccessMessage : Core::IMessage {
        std::shared_ptr<const Core::SessionInfo> SessionInfo;
    };

    /// The player's whole state has arrived.
    struct StartupRequestSuccessMessage : Core::IMessage {};

    struct ChatChannelJoined : Core::IMessage {
        std::string ChannelName;
    };

    struct ConnectionStatusChangedMessage : Core::IMessage {
        bool Connected = false;
    };

    /// A call was due while there was no session.
    struct NoSessionMessage : Core::IMessage {};

    /// A call got no answer, even after its retries.
    struct RequestTimeoutMessage : Core::IMessage {};
};

} // namespace Zavrinto::Game
