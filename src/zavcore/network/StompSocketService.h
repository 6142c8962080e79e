/*
 * Declares a STOMP client that sits between its callers and an IWebsocket: it is called through
 * IStompSocketService and hears from the socket through IWebsocketCallbacks. The socket events are
 * private overrides, save for received messages, which a derived class may extend. Both sides
 * share _state, the queue and the receipt map, which carry a frame from SendMessage to its answer.
 */
#pragma once

#include "zavcore/network/IStompSocketService.h"
#include "zavcore/network/IWebsocket.h"
#include "zavcore/network/ListenerList.h"
#include "zavcore/network/StompHeartBeats.h"

#include <deque>
#include <unordered_map>

namespace Zavrinto::Core {

/// The STOMP client: the handshake, receipts, the outgoing queue and the heart-beats. Owned by its context.
class StompSocketService : public virtual IStompSocketService, public IWebsocketCallbacks, public Engine::Owner {
public:
    StompSocketService(IWebsocket& websocket, ICoroutineService& coroutineService);

    StompSocketServiceState State() const override { return _state; }
    bool IsConnected() const override { return _state == StompSocketServiceState::Connected; }
    std::int64_t HeartBeatOutgoingIntervalInMilliseconds() const override;
    std::int64_t HeartBeatIncomingIntervalInMilliseconds() const override;

    bool Connect(std::string uri, std::optional<SocketConfiguration> socketConfiguration,
                 std::optional<StompHeaderMap> stompHeaders) override;
    void RegisterConnectionCallbacks(Engine::Handle<IStompSocketServiceConnectionCallbacks> listener) override;
    void UnregisterConnectionCallbacks(const IStompSocketServiceConnectionCallbacks* listener) override;
    void RegisterMessageCallbacks(Engine::Handle<IStompSocketServiceMessageCallback> listener) override;
    void UnregisterMessageCallbacks(const IStompSocketServiceMessageCallback* listener) override;
    bool Disconnect(bool blocking) override;
    StompPromisesPtr SendMessage(StompMessage frame) override;

    /// Those of the last Connect, completed when the socket opened.
    const std::optional<StompHeaderMap>& StompHeaders() const { return _stompHeaders; }
    /// Its handlers are removed whenever the heart-beats stop.
    Engine::Signal<>& OnOutgoingHeartBeat() { return _outgoingHeartBeats.OnHeartBeat; }
    // Applies to both directions, and also to a watch already running, as that reads the margin on
    // each frame.
    void SetHeartBeatConnectionLostTimeoutMargin(int milliseconds);

protected:
    /// Throws InvalidOperationException when it is not there.
    static void RequireHeader(const std::optional<StompHeaderMap>& headers, std::string_view name);

    void OnWebsocketMessageReceived(const std::string& message) override;

private:
    // Carries the promises along for the result of the write; the answer finds them through
    // _promisesByReceipt instead.
    struct OutgoingFrame {
        StompMessage Frame;
        std::shared_ptr<StompMessagePromises> Promises;
    };

    void OnWebsocketOpened() override;
    void OnWebsocketClosed(bool wasClean) override;
    void OnWebsocketError(const std::string& exception, const std::string& errorMessage) override;
    void OnWebsocketConnectionRetryAttempt(int retryAttemptNumber) override;
    void OnWebsocketConnectionRetriesFailed() override;

    // Runs until the queue is empty. SendMessage starts it only when it is not running, so that
    // one run at a time writes the frames in order.
    Engine::Routine FlushQueue();
    /// Sends CONNECT or DISCONNECT, whose failure closes the socket.
    StompPromisesPtr SendControlFrame(StompMessage frame, std::string failureText);
    void HandleConnected(const StompMessage& frame);
    void HandleAnswer(const StompMessage& frame);
    // Only begins the close; FinishClosing completes it when the websocket reports back.
    void CloseWebsocket(bool blocking);
    void FinishClosing(bool wasClean);

    void SetUpHeartBeats(const StompMessage& connectedFrame);
    void StopHeartBeats();
    void SendHeartBeat();
    void HandleHeartBeatTimeout();

    void RaiseStompError(const std::string& shortDescription, const std::string& detailedInformation);
    void RaiseErrorFrame(const IStompMessage& frame);

    // Held by reference, so both must outlive the service.
    IWebsocket& _websocket;
    ICoroutineService& _coroutineService;
    ListenerList<IStompSocketServiceConnectionCallbacks> _connectionListeners;
    ListenerList<IStompSocketServiceMessageCallback> _frameListeners;

    StompSocketServiceState _state = StompSocketServiceState::None;
    // Kept for the moment the socket opens, when the default host header is taken from it.
    std::string _uri;
    std::optional<StompHeaderMap> _stompHeaders;
    /// While the websocket would answer a failure with another attempt.
    bool _isOpeningWithRetries = false;

    std::deque<OutgoingFrame> _outgoing;
    Engine::RoutineHandle _flush;
    int _nextReceipt = 0;
    // An entry is added before its frame is queued, and HandleAnswer removes it with the first
    // answer.
    std::unordered_map<std::string, std::shared_ptr<StompMessagePromises>> _promisesByReceipt;

    // Acknowledged by text from the server, whereas _outgoingHeartBeats is acknowledged by the
    // writing of its own beats and not by other frames.
    StompHeartBeats _incomingHeartBeats;
    StompHeartBeats _outgoingHeartBeats;
};

} // namespace Zavrinto::Core
