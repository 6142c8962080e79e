#pragma once

#include "engine/core/Handle.h"
#include "zavcore/network/SocketConfiguration.h"
#include "zavcore/network/StompMessage.h"
#include "zavcore/network/StompMessagePromises.h"

#include <cstdint>

namespace Zavrinto::Core {

enum class StompSocketServiceState {
    None,
    Opening,
    Openend,
    Connecting,
    Connected,
    Disconnecting,
    Disconnected,
    Closing,
    Closed
};

/// The layer that reports an error.
enum class StompSocketServiceErrorLevel { None, Socket, Stomp, Service };

/// Listens to the connection. An implementation is also an Engine::Owner, and is forgotten when it dies.
class IStompSocketServiceConnectionCallbacks {
public:
    virtual ~IStompSocketServiceConnectionCallbacks() = default;

    virtual void OnConnected() = 0;
    /// Not raised for a failed opening that is being retried: OnConnectionRetriesFailed ends that attempt.
    virtual void OnDisconnected(bool wasClean) = 0;
    virtual void OnError(const std::string& shortDescription, const std::string& detailedInformation,
                         StompSocketServiceErrorLevel level) = 0;
    /// OnDisconnected follows.
    virtual void OnHeartbeatTimeout() = 0;
    virtual void OnConnectionRetryAttempt(int retryAttemptNumber) = 0;
    virtual void OnConnectionRetriesFailed() = 0;
};

/// Listens to received frames other than CONNECTED, RECEIPT and ERROR. An implementation is also an Engine::Owner.
class IStompSocketServiceMessageCallback {
public:
    virtual ~IStompSocketServiceMessageCallback() = default;

    virtual void OnStompFrameReceived(const IStompMessage& frame) = 0;
};

/// A STOMP 1.2 client over a websocket. Listeners may call it, and come and go, from inside a notification.
class IStompSocketService {
public:
    virtual ~IStompSocketService() = default;

    virtual StompSocketServiceState State() const = 0;
    virtual bool IsConnected() const = 0;
    /// The last negotiated intervals; 0 before there were any.
    virtual std::int64_t HeartBeatOutgoingIntervalInMilliseconds() const = 0;
    virtual std::int64_t HeartBeatIncomingIntervalInMilliseconds() const = 0;

    /// `stompHeaders` go into the CONNECT frame, and must hold "accept-version". False when the websocket is open.
    virtual bool Connect(std::string uri, std::optional<SocketConfiguration> socketConfiguration,
                         std::optional<StompHeaderMap> stompHeaders) = 0;
    virtual void RegisterConnectionCallbacks(Engine::Handle<IStompSocketServiceConnectionCallbacks> listener) = 0;
    virtual void UnregisterConnectionCallbacks(const IStompSocketServiceConnectionCallbacks* listener) = 0;
    virtual void RegisterMessageCallbacks(Engine::Handle<IStompSocketServiceMessageCallback> listener) = 0;
    virtual void UnregisterMessageCallbacks(const IStompSocketServiceMessageCallback* listener) = 0;
    /// False when it is disconnecting or closed already. Unless blocking, it waits for the server's receipt; blocking,
    /// it waits a moment at most for the server to have the DISCONNECT, and is closed on return.
    virtual bool Disconnect(bool blocking) = 0;
    /// The frame leaves in the next engine frame, with a receipt number. While not connected the connection listeners
    /// get an error instead, and the promises stay silent.
    virtual StompPromisesPtr SendMessage(StompMessage frame) = 0;
};

} // namespace Zavrinto::Core
