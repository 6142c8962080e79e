/*
 * Drives a STOMP session over an IWebsocket, with _state deciding what an event may do. Connect
 * opens the socket, OnWebsocketOpened sends CONNECT, and the CONNECTED answer makes
 * HandleConnected tell the listeners and set up the heart-beats. Outgoing frames get a receipt
 * number and wait in a queue for FlushQueue; HandleAnswer later matches a RECEIPT or ERROR to its
 * promises by that number. Listeners may call back into the service, so a state change is made
 * before the notification that reports it.
 */
#include "zavcore/network/StompSocketService.h"

#include "engine/core/Exceptions.h"
#include "engine/core/Format.h"
#include "engine/net/Network.h"
#include "engine/net/Url.h"
#include "engine/runtime/Runtime.h"
#include "zavcore/network/StompConstants.h"
#include "zavcore/routines/ICoroutineService.h"

namespace Zavrinto::Core {

using namespace Engine;
using namespace StompConstants;
using enum StompSocketServiceState;
using ConnectionListener = IStompSocketServiceConnectionCallbacks;

namespace {

constexpr char HeartBeat[] = "\n";
// SetUpHeartBeats skips a direction when either side gives zero for it, so this switches both off.
constexpr char NoHeartBeats[] = "0,0";
constexpr std::chrono::milliseconds BlockingDisconnectWait{500};
constexpr char WriteFailedDetails[] = "The socket layer wasn't able to send the connect message or there was an "
                                      "internal exception raised. Please try again.";

bool IsAnswer(const StompMessage& frame)
{
    return frame.Command() == COMMAND_RECEIPT || frame.Command() == COMMAND_ERROR;
}

} // namespace

StompSocketService::StompSocketService(IWebsocket& websocket, ICoroutineService& coroutineService)
    : _websocket(websocket), _coroutineService(coroutineService)
{
    _websocket.RegisterCallbacks(this);
}

std::int64_t StompSocketService::HeartBeatOutgoingIntervalInMilliseconds() const
{
    return _outgoingHeartBeats.IntervalInMilliseconds();
}

std::int64_t StompSocketService::HeartBeatIncomingIntervalInMilliseconds() const
{
    return _incomingHeartBeats.IntervalInMilliseconds();
}

bool StompSocketService::Connect(std::string uri, std::optional<SocketConfiguration> socketConfiguration,
                                 std::optional<StompHeaderMap> stompHeaders)
{
    const SocketConfiguration config = socketConfiguration.value_or(SocketConfiguration());
    _uri = std::move(uri);
    _stompHeaders = std::move(stompHeaders);
    _state = Opening;
    // Set before Open, as a failure reported from within it must already find the flag. With no
    // retries allowed, the first failure ends in FinishClosing.
    _isOpeningWithRetries = config.ConnectionRetryAttempts > 0 && !_websocket.IsOpened();
    return _websocket.Open(_uri, config);
}

void StompSocketService::RegisterConnectionCallbacks(Handle<ConnectionListener> listener)
{
    _connectionListeners.Add(std::move(listener));
}

void StompSocketService::UnregisterConnectionCallbacks(const ConnectionListener* listener)
{
    _connectionListeners.Remove(listener);
}

void StompSocketService::RegisterMessageCallbacks(Handle<IStompSocketServiceMessageCallback> listener)
{
    _frameListeners.Add(std::move(listener));
}

void StompSocketService::UnregisterMessageCallbacks(const IStompSocketServiceMessageCallback* listener)
{
    _frameListeners.Remove(listener);
}

bool StompSocketService::Disconnect(bool blocking)
{
    // Relies on the order of the enumerators, and keeps a second call from sending another
    // DISCONNECT.
    if (_state >= Disconnecting)
        return false;
    StopHeartBeats();
    _state = Disconnecting;

    const StompMessage frame(COMMAND_DISCONNECT);
    if (!_websocket.IsOpened()) {
        FinishClosing(false);
    } else if (blocking) {
        // Written straight to the socket, since FlushQueue would not send it before the next
        // frame. It carries no receipt.
        _websocket.SendMessage(frame.ToString(), nullptr);
        // Whoever cannot wait for the receipt, such as a game on its way to the background, still wants the server to
        // have heard it before going on.
        if (auto* network = TryGlobal<Network>())
            network->WaitUntilIdle(BlockingDisconnectWait);
        CloseWebsocket(true);
    } else {
        // Frames queued earlier go out first. The socket is closed when the RECEIPT arrives, or an
        // ERROR in its place.
        SendControlFrame(frame, "Could not send DISCONNECT")->OnSuccess({this, [this] { CloseWebsocket(false); }});
    }
    return true;
}

StompPromisesPtr StompSocketService::SendMessage(StompMessage frame)
{
    auto promises = std::make_shared<StompMessagePromises>();
    // CONNECT and DISCONNECT pass because they are sent while _state is Connecting or
    // Disconnecting. For a refused frame the listeners get the error, and its promises never fire.
    if (!IsConnected() && frame.Command() != COMMAND_CONNECT && frame.Command() != COMMAND_DISCONNECT) {
        RaiseStompError("not connected error", "trying to send message while socket not connected");
        return promises;
    }

    const std::string receipt = std::to_string(_nextReceipt++);
    frame.SetHeader(HEADER_RECEIPT, receipt);
    // Registered before the write, so that the answer finds its promises. Connect does not reset
    // the counter, so a later connection does not reuse a receipt.
    _promisesByReceipt[receipt] = promises;
    _outgoing.push_back({std::move(frame), promises});
    if (!_flush.IsRunning())
        _flush = _coroutineService.StartCoroutine(FlushQueue());
    return promises;
}

void StompSocketService::SetHeartBeatConnectionLostTimeoutMargin(int milliseconds)
{
    _incomingHeartBeats.SetConnectionLostTimeoutMargin(milliseconds);
    _outgoingHeartBeats.SetConnectionLostTimeoutMargin(milliseconds);
}

void StompSocketService::RequireHeader(const std::optional<StompHeaderMap>& headers, std::string_view name)
{
    if (!headers)
        throw InvalidOperationException("Stomp Headers is not set!");
    if (!headers->contains(name))
        throw InvalidOperationException(Format("Header: {0} is not set!", name));
}

void StompSocketService::OnWebsocketMessageReceived(const std::string& message)
{
    if (_state > Disconnecting)
        return;
    // Any text from the server shows that the line is alive. After Disconnect the watch must stay
    // stopped, and Acknowledge would start it again.
    if (_state != Disconnecting)
        _incomingHeartBeats.Acknowledge();
    if (message.empty() || message.starts_with(HeartBeat))
        return;

    const StompMessage frame = StompMessage::FromMessage(message);
    // Answers pass even while disconnecting, as the RECEIPT for DISCONNECT is what closes the
    // socket.
    if (IsAnswer(frame))
        HandleAnswer(frame);
    else if (_state == Disconnecting)
        return;
    else if (frame.Command() == COMMAND_CONNECTED)
        HandleConnected(frame);
    else
        _frameListeners.Notify(&IStompSocketServiceMessageCallback::OnStompFrameReceived, frame);
}

void StompSocketService::OnWebsocketOpened()
{
    _isOpeningWithRetries = false;
    _state = Openend;
    // Comes first because it also throws when there are no headers at all, and the lines below
    // dereference them.
    RequireHeader(_stompHeaders, HEADER_ACCEPT_VERSION);
    // Values given by the caller are kept. The defaults are stored as well as sent, so that
    // SetUpHeartBeats later reads the offer that was made.
    _stompHeaders->try_emplace(HEADER_HOST, Url::Parse(_uri).value_or(Url()).Host);
    _stompHeaders->try_emplace(HEADER_HEART_BEAT, NoHeartBeats);

    _state = Connecting;
    SendControlFrame(StompMessage(COMMAND_CONNECT, *_stompHeaders), "Could not send CONNECT");
}

void StompSocketService::OnWebsocketClosed(bool wasClean)
{
    // An unclean close during retries is not the end: another attempt or
    // OnWebsocketConnectionRetriesFailed follows.
    if (wasClean || !_isOpeningWithRetries)
        FinishClosing(wasClean);
}

// WebsocketClient marks a failed socket as closed without calling OnWebsocketClosed, so the
// closing has to be finished here.
void StompSocketService::OnWebsocketError(const std::string& exception, const std::string& errorMessage)
{
    _connectionListeners.Notify(&ConnectionListener::OnError, exception, errorMessage,
                                StompSocketServiceErrorLevel::Socket);
    // Listeners answer a disconnection by connecting at once, which would defeat the pause between retries.
    if (_isOpeningWithRetries)
        return;
    // Closing counts too: a close handshake that fails must not leave the client waiting for ever.
    if (!_websocket.IsOpened() && _state >= Opening && _state <= Closing)
        FinishClosing(false);
}

void StompSocketService::OnWebsocketConnectionRetryAttempt(int retryAttemptNumber)
{
    _connectionListeners.Notify(&ConnectionListener::OnConnectionRetryAttempt, retryAttemptNumber);
}

void StompSocketService::OnWebsocketConnectionRetriesFailed()
{
    _isOpeningWithRetries = false;
    _state = Closed;
    _connectionListeners.Notify(&ConnectionListener::OnConnectionRetriesFailed);
}

Routine StompSocketService::FlushQueue()
{
    // Waiting a frame lets the caller attach callbacks to the returned promises before RaiseSent
    // can run.
    co_yield NextFrame{};
    while (!_outgoing.empty()) {
        const OutgoingFrame next = std::move(_outgoing.front());
        _outgoing.pop_front();
        _websocket.SendMessage(next.Frame.ToString(),
                               {this, [promises = next.Promises](bool wasSent) { promises->RaiseSent(wasSent); }});
    }
}

StompPromisesPtr StompSocketService::SendControlFrame(StompMessage frame, std::string failureText)
{
    const auto reportFailedWrite = [this, failureText = std::move(failureText)](bool wasSent) {
        if (!wasSent)
            RaiseStompError(failureText, WriteFailedDetails);
    };
    const auto giveUp = [this](const IStompMessage& error) {
        RaiseErrorFrame(error);
        CloseWebsocket(false);
    };
    StompPromisesPtr promises = SendMessage(std::move(frame));
    promises->OnSent({this, reportFailedWrite}).OnError({this, giveUp});
    return promises;
}

void StompSocketService::HandleConnected(const StompMessage& frame)
{
    _state = Connected;
    _connectionListeners.Notify(&ConnectionListener::OnConnected);
    // A listener may have disconnected in OnConnected; heart-beats started then would watch a
    // connection that is going away.
    if (IsConnected())
        SetUpHeartBeats(frame);
}

void StompSocketService::HandleAnswer(const StompMessage& frame)
{
    // The entry is removed, so a repeated answer cannot reach the promises twice. Without a
    // receipt-id the empty key is looked up, which no receipt number equals.
    const auto entry = _promisesByReceipt.extract(frame[HEADER_RECEIPT_ID].value_or(""));
    if (!entry)
        RaiseErrorFrame(frame);
    else if (frame.Command() == COMMAND_RECEIPT)
        entry.mapped()->RaiseSuccess(frame);
    else
        entry.mapped()->RaiseError(frame);
}

void StompSocketService::CloseWebsocket(bool blocking)
{
    // Set first, as a blocking Close reports OnWebsocketClosed before it returns, and the Closed
    // set by FinishClosing would be overwritten.
    _state = Closing;
    _websocket.Close(blocking);
}

void StompSocketService::FinishClosing(bool wasClean)
{
    StopHeartBeats();
    // Set before the listeners are told, since one may call Connect, whose Opening must stand.
    _state = Closed;
    _connectionListeners.Notify(&ConnectionListener::OnDisconnected, wasClean);
}

// A direction is watched only if both sides gave it a non-zero number, at the larger of the two.
// An offer of "10000,20000" answered by "5000,15000" gives 15000 outgoing and 20000 incoming.
void StompSocketService::SetUpHeartBeats(const StompMessage& connectedFrame)
{
    const std::string* offer = _stompHeaders ? _stompHeaders->TryGet(HEADER_HEART_BEAT) : nullptr;
    const auto [clientSends, clientExpects] = StompHeartBeats::ParseHeartBeats(offer ? *offer : NoHeartBeats);
    const auto [serverSends, serverExpects] =
        StompHeartBeats::ParseHeartBeats(connectedFrame[HEADER_HEART_BEAT].value_or(NoHeartBeats));

    if (clientSends != 0 && serverExpects != 0) {
        _outgoingHeartBeats.Initialize(&_coroutineService, clientSends, serverExpects);
        _outgoingHeartBeats.OnHeartBeat.Add(this, &StompSocketService::SendHeartBeat);
        _outgoingHeartBeats.OnTimeOut.Add(this, &StompSocketService::HandleHeartBeatTimeout);
    }
    if (serverSends != 0 && clientExpects != 0) {
        _incomingHeartBeats.Initialize(&_coroutineService, serverSends, clientExpects);
        _incomingHeartBeats.OnTimeOut.Add(this, &StompSocketService::HandleHeartBeatTimeout);
    }
}

void StompSocketService::StopHeartBeats()
{
    _incomingHeartBeats.Stop();
    _outgoingHeartBeats.Stop();
}

// The acknowledgement comes from the callback of the write, so a beat whose write never reports
// back leads to HandleHeartBeatTimeout after the margin.
void StompSocketService::SendHeartBeat()
{
    _websocket.SendMessage(HeartBeat, {&_outgoingHeartBeats, &StompHeartBeats::Acknowledge});
}

// The blocking Close leads through OnWebsocketClosed to FinishClosing, so listeners get
// OnHeartbeatTimeout and then OnDisconnected.
void StompSocketService::HandleHeartBeatTimeout()
{
    StopHeartBeats();
    _state = Closing;
    _connectionListeners.Notify(&ConnectionListener::OnHeartbeatTimeout);
    _websocket.Close(true);
}

void StompSocketService::RaiseStompError(const std::string& shortDescription, const std::string& detailedInformation)
{
    _connectionListeners.Notify(&ConnectionListener::OnError, shortDescription, detailedInformation,
                                StompSocketServiceErrorLevel::Stomp);
}

void StompSocketService::RaiseErrorFrame(const IStompMessage& frame)
{
    RaiseStompError(frame[HEADER_MESSAGE].value_or(""), frame.Body());
}

} // namespace Zavrinto::Core
