/*
 * Wraps one engine WebSocket at a time, turns its signals into listener calls and repeats an
 * opening that fails. Open leads to OpenSocket, which connects the Handle methods; a failure while
 * _state is Opening goes on to RetryOpening, which schedules Reconnect, and that calls OpenSocket
 * again. Listeners may open or close from within a notification, so _state is set before they are
 * told and checked again afterwards.
 */
#include "zavcore/network/WebsocketClient.h"

#include "engine/net/Network.h"
#include "zavcore/logger/CoreLogger.h"
#include "zavcore/network/NetworkLoggerEnum.h"
#include "zavcore/routines/ICoroutineService.h"

namespace Zavrinto::Core {

using namespace Engine;

bool WebsocketClient::Open(std::string uri, SocketConfiguration config)
{
    _uri = std::move(uri);
    _config = std::move(config);
    _retryCount = 0;
    // A reconnect left from the last opening would otherwise report a retry in the midst of this
    // one.
    _pendingReconnect.Stop();
    if (_socket && _socket->IsOpen())
        return false;
    OpenSocket();
    return true;
}

void WebsocketClient::RegisterCallbacks(Handle<IWebsocketCallbacks> listener)
{
    _listeners.Add(std::move(listener));
}

void WebsocketClient::UnregisterCallbacks(const IWebsocketCallbacks* listener)
{
    _listeners.Remove(listener);
}

void WebsocketClient::SendMessage(const std::string& message, Callback<bool> messageSent)
{
    if (!IsOpened())
        return;
    if (message.empty()) {
        const std::string description = "Message body cannot be empty";
        CoreLogger::Error(NetworkLoggerEnum::Network_WebsocketClient, description);
        HandleError(description);
        return;
    }

    try {
        _socket->Send(message);
    } catch (const std::exception& exception) {
        // The sender hears of the failure before the listeners do, as HandleError may lead them to
        // open again.
        messageSent(false);
        HandleError(exception.what());
        return;
    }
    messageSent(true);
}

bool WebsocketClient::Close(bool blocking)
{
    if (!_socket || !(_socket->IsOpen() || _state == SocketStates::Closing)) {
        // Openend without an open socket means that the loss has not been reported yet, so the
        // listeners hear of it here.
        if (_state == SocketStates::Openend)
            HandleClosed(CloseCode::Normal);
        else
            _state = SocketStates::Closed;
        return false;
    }

    _state = SocketStates::Closing;
    _pendingReconnect.Stop();
    _socket->Close();
    // The dropped socket finishes its handshake in the background, so no frame has to wait for it.
    if (blocking)
        HandleClosed(CloseCode::Normal);
    return true;
}

SocketStates WebsocketClient::State() const
{
    // Having no socket counts as closed, whatever _state holds. HandleError relies on this before
    // it uses _socket.
    return _socket ? _state : SocketStates::Closed;
}

bool WebsocketClient::IsOpened() const
{
    return State() == SocketStates::Openend && _socket->IsOpen();
}

std::shared_ptr<WebSocket> WebsocketClient::GetNewWebSocket(const std::string& uri)
{
    return Network::Instance().CreateWebSocket(uri);
}

void WebsocketClient::OpenSocket()
{
    // The old socket loses its handlers first, so its late events cannot be taken for those of the
    // new one.
    DropSocket();
    _state = SocketStates::Opening;
    _socket = GetNewWebSocket(_uri);
    // Connected before Open, so that no event of the opening is missed.
    _socket->Opened.Add(this, &WebsocketClient::HandleOpened);
    _socket->TextReceived.Add(this, &WebsocketClient::HandleText);
    _socket->Failed.Add(this, &WebsocketClient::HandleError);
    _socket->Closed.Add(this, &WebsocketClient::HandleClosed);
    _socket->Open({
        .Headers = _config.HandShakeHeaders,
        .ConnectTimeout = std::chrono::milliseconds(_config.ConnectionTimeoutInMilliseconds),
        .Timeout = std::chrono::milliseconds(_config.TimeoutInMilliseconds),
        .Verifier = _config.CertificateVerifyer,
    });
}

void WebsocketClient::DropSocket()
{
    const auto socket = std::exchange(_socket, nullptr);
    if (!socket)
        return;
    socket->Opened.RemoveAll(this);
    socket->TextReceived.RemoveAll(this);
    socket->Failed.RemoveAll(this);
    socket->Closed.RemoveAll(this);
}

void WebsocketClient::HandleOpened()
{
    _retryCount = 0;
    _state = SocketStates::Openend;
    _listeners.Notify(&IWebsocketCallbacks::OnWebsocketOpened);
}

void WebsocketClient::HandleText(const std::string& text)
{
    // Text that arrives once Close has begun is dropped.
    if (State() == SocketStates::Openend)
        _listeners.Notify(&IWebsocketCallbacks::OnWebsocketMessageReceived, text);
}

void WebsocketClient::HandleError(const std::string& description)
{
    if (State() == SocketStates::Closed)
        return;
    const bool wasOpening = _state == SocketStates::Opening;
    const int code = _socket->HandshakeStatus().value_or(CloseCode::NoStatus);
    // An open socket stays usable after an error, such as an empty message. Otherwise _state is
    // Closed from here on, and a Closed event that follows returns early in HandleClosed, so one
    // failure is not counted twice.
    if (!_socket->IsOpen())
        _state = SocketStates::Closed;

    _listeners.Notify(&IWebsocketCallbacks::OnWebsocketError, "Error Status:" + std::to_string(code), description);
    // A listener may have opened again already.
    if (wasOpening && _state == SocketStates::Closed)
        RetryOpening();
}

void WebsocketClient::HandleClosed(int code)
{
    if (_state == SocketStates::Closed)
        return;
    // Without its handlers, a socket that finishes closing after a blocking Close cannot report
    // the end a second time.
    DropSocket();
    const bool wasOpening = std::exchange(_state, SocketStates::Closed) == SocketStates::Opening;
    const bool wasClean = code == 0 || code == CloseCode::Normal || code == CloseCode::NoStatus;

    _listeners.Notify(&IWebsocketCallbacks::OnWebsocketClosed, wasClean);
    if (wasClean)
        _pendingReconnect.Stop();
    else if (wasOpening && _state == SocketStates::Closed)
        RetryOpening();
}

// With 2 attempts allowed, the first two failures raise _retryCount to 1 and 2 and each schedule a
// Reconnect. The third raises it to 3 and reports that the retries failed; after that 3 > 2
// returns at once, until Open or HandleOpened resets the count.
void WebsocketClient::RetryOpening()
{
    const int allowed = _config.ConnectionRetryAttempts;
    if (_pendingReconnect.IsRunning() || allowed < 1 || _retryCount > allowed)
        return;
    if (_retryCount++ < allowed) {
        _pendingReconnect = _coroutineService.StartCoroutine(Reconnect());
        return;
    }
    // Closing comes first, or it would hit an opening that a listener starts.
    Close(false);
    _listeners.Notify(&IWebsocketCallbacks::OnWebsocketConnectionRetriesFailed);
}

Routine WebsocketClient::Reconnect()
{
    // The cast keeps the fraction: 1500 ms waits 1.5 s.
    co_yield WaitForSecondsRealtime{static_cast<float>(_config.ConnectionRetryIntervalInMilliseconds) / 1000};
    // Emptied before anything else, since RetryOpening refuses while a reconnect is running, and a
    // listener that calls Open would stop this very routine.
    _pendingReconnect = {};
    _listeners.Notify(&IWebsocketCallbacks::OnWebsocketConnectionRetryAttempt, int(_retryCount));
    if (_state == SocketStates::Closed)
        OpenSocket();
}

} // namespace Zavrinto::Core
