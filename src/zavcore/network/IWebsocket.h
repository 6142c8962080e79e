#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Handle.h"
#include "zavcore/network/SocketConfiguration.h"

namespace Zavrinto::Core {

enum class SocketStates { None, Opening, Openend, Closing, Closed };

/// Listens to an IWebsocket. It may call the socket, and register or unregister listeners, from any of these.
class IWebsocketCallbacks {
public:
    virtual ~IWebsocketCallbacks() = default;

    virtual void OnWebsocketOpened() = 0;
    virtual void OnWebsocketClosed(bool wasClean) = 0;
    virtual void OnWebsocketError(const std::string& exception, const std::string& errorMessage) = 0;
    virtual void OnWebsocketConnectionRetryAttempt(int retryAttemptNumber) = 0;
    virtual void OnWebsocketConnectionRetriesFailed() = 0;
    virtual void OnWebsocketMessageReceived(const std::string& message) = 0;
};

/// One text websocket. A failed opening is tried again a few times; reopening a lost connection is up to the caller.
/// Failures go to the listeners, and nothing throws.
class IWebsocket {
public:
    virtual ~IWebsocket() = default;

    /// False when it is open already; the address and settings are kept all the same.
    virtual bool Open(std::string uri, SocketConfiguration config) = 0;
    virtual void RegisterCallbacks(Engine::Handle<IWebsocketCallbacks> listener) = 0;
    virtual void UnregisterCallbacks(const IWebsocketCallbacks* listener) = 0;
    /// `messageSent` runs inside the call. While the socket is not open the text is dropped, and it does not run.
    virtual void SendMessage(const std::string& message, Engine::Callback<bool> messageSent) = 0;
    /// False when it was not open. A blocking close has told the listeners by the time it returns.
    virtual bool Close(bool blocking) = 0;
    virtual SocketStates State() const = 0;
    virtual bool IsOpened() const = 0;
};

} // namespace Zavrinto::Core
