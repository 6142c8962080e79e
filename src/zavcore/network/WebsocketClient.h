/*
 * Declares a websocket connection that keeps its address, configuration, state and retry count in
 * the object, beside the socket in use. Callers drive it through IWebsocket, and several callbacks
 * can be registered at once, as they are held in a list. Reconnecting is an engine routine, whose
 * handle is kept here.
 */
#pragma once

#include "engine/routines/Routine.h"
#include "zavcore/network/IWebsocket.h"
#include "zavcore/network/ListenerList.h"

namespace Zavrinto::Core {

class ICoroutineService;

/// Runs the engine's websocket, a new one for each opening. Owned by its context; destroying it ends the connection.
class WebsocketClient : public IWebsocket, public Engine::Owner {
public:
    // Stores a reference and no copy, so the service has to outlive the client.
    explicit WebsocketClient(ICoroutineService& coroutineService) : _coroutineService(coroutineService) {}

    bool Open(std::string uri, SocketConfiguration config) override;
    void RegisterCallbacks(Engine::Handle<IWebsocketCallbacks> listener) override;
    void UnregisterCallbacks(const IWebsocketCallbacks* listener) override;
    void SendMessage(const std::string& message, Engine::Callback<bool> messageSent) override;
    bool Close(bool blocking) override;
    SocketStates State() const override;
    bool IsOpened() const override;

protected:
    // Virtual, so that a derived class can supply another socket for the same address.
    virtual std::shared_ptr<Engine::WebSocket> GetNewWebSocket(const std::string& uri);

private:
    void OpenSocket();
    void DropSocket();

    void HandleOpened();
    void HandleText(const std::string& text);
    void HandleError(const std::string& description);
    void HandleClosed(int code);

    void RetryOpening();
    Engine::Routine Reconnect();

    ICoroutineService& _coroutineService;
    ListenerList<IWebsocketCallbacks> _listeners;
    SocketStates _state = SocketStates::None;
    std::string _uri;
    SocketConfiguration _config;
    std::shared_ptr<Engine::WebSocket> _socket;
    int _retryCount = 0;
    Engine::RoutineHandle _pendingReconnect;
};

} // namespace Zavrinto::Core
