/*
 * A small inner chart drives the connection: setup leads to connecting, and from there events lead
 * to connected or disconnected, which returns to connecting. The socket's and the chat's callbacks
 * supply those events. An open socket first subscribes to the chat, and the chat's greeting moves
 * the chart to connected. Pause messages work beside the chart: they close the socket or call
 * ConnectToWebSocket directly, while _isInBackground holds back attempts made by the chart.
 */
#include "game/network/session/StompState.h"

#include "game/integration/logger/LoggerGame.h"
#include "game/network/NetworkModel.h"
#include "game/network/session/NetworkStateChart.h"
#include "game/network/session/NetworkStateEvents.h"
#include "modules/clock/IDateTimeProvider.h"
#include "zavcore/message_hub/IMessageHubService.h"
#include "zavcore/network/StompConstants.h"
#include "zavcore/portal/IPortalService.h"
#include "zavcore/routines/ICoroutineService.h"

namespace Zavrinto::Game {

namespace Network {
namespace {

using Events = NetworkStateEvents;

constexpr int RetryCount = 3;
// Seconds, picked by _retryIntervalIndex; the last value repeats for as long as attempts fail.
constexpr std::array RetryIntervalsInSeconds{1, 2, 3, 5, 8, 13, 21};
constexpr int MillisecondsPerSecond = 1000;

} // namespace

void StompState::SetupStateChart(Core::IStateChartEditor& editor)
{
    _socket->RegisterConnectionCallbacks(this);
    _chat->SetCallbacks(this);

    auto& setup = editor.State("SetupState").Entry({this, &StompState::EnterSetup});
    auto& connecting = editor.State("WebSocketConnectingState").Entry({this, &StompState::EnterConnecting});
    auto& connected = editor.State("WebSocketConnectedState").Entry({this, &StompState::EnterConnected});
    auto& disconnected = editor.State("WebSocketDisconnectedState").Entry({this, &StompState::EnterDisconnected});

    editor.Initial().Transition().Target(setup);
    // No event is named, so setup is passed through at once and runs only when the inner chart
    // starts. Reconnecting goes round it and keeps the interval reached so far.
    setup.Transition().Target(connecting);
    connecting.Event(Events::StompConnectedEvent).Target(connected);
    connecting.Event(Events::StompDisconnectedEvent).Target(disconnected);
    connected.Event(Events::StompDisconnectedEvent).Target(disconnected);
    disconnected.Transition().Target(connecting);
}

void StompState::OnEntry()
{
    _hub->Subscribe(this, &StompState::OnPause);
}

void StompState::OnExit()
{
    _hub->UnsubscribeAll(this);
    // A pause left running would trigger its event after the state was left.
    _pause.Stop();
    // Unregistered before the disconnect, so that this closing does not come back as a lost
    // connection and start a new pause.
    _socket->UnregisterConnectionCallbacks(this);
    _socket->Disconnect(/*blocking=*/false);
}

void StompState::EnterSetup()
{
    _retryIntervalIndex = 0;
    _chart->SetCurrentNetworkStatus(NetworkStatus::WaitingForWebSocketConnection);
}

void StompState::EnterConnecting()
{
    // Read before the index moves on: the first attempt takes 1 s and leaves index 1, the seventh
    // takes 21 s and leaves the index at 6. The limit keeps at() from throwing.
    _intervalSeconds = RetryIntervalsInSeconds.at(_retryIntervalIndex);
    _retryIntervalIndex = std::min(_retryIntervalIndex + 1, RetryIntervalsInSeconds.size() - 1);
    ConnectToWebSocket();
}

void StompState::EnterConnected()
{
    _isEstablished = true;
    _retryIntervalIndex = 0;
    _chart->SetCurrentNetworkStatus(NetworkStatus::ConnectedToWebSocket);
}

void StompState::EnterDisconnected()
{
    _isEstablished = false;
    _chart->SetCurrentNetworkStatus(NetworkStatus::WaitingForWebSocketConnection);
}

void StompState::OnPause(const Modules::EngineApplicationStateMessages::OnPauseMessage& message)
{
    // A repeated message changes nothing; otherwise a second pause would overwrite _wentAt with a
    // later time.
    if (message.PauseStatus == _isInBackground)
        return;
    _isInBackground = message.PauseStatus;
    if (_isInBackground) {
        _comesBack = true;
        _wentAt = _clock->UtcNow();
    }
    if (!_isInBackground) {
        ConnectToWebSocket();
        return;
    }
    // The pending retry is dropped, as the return makes an attempt of its own.
    _pause.Stop();
    // The server books the time until it hears of this as played. A connection that ends now is not opened again
    // until the game comes back.
    _socket->Disconnect(/*blocking=*/true);
}

void StompState::ConnectToWebSocket()
{
    // The chart may enter connecting in the background. It then waits there until OnPause calls
    // this method again.
    if (_isInBackground)
        return;
    // With the socket already open only the subscription is missing, so the step that follows a
    // connection is run directly.
    if (_socket->IsConnected()) {
        OnConnected();
        return;
    }

    const SelectedServer& server = _networkModel->SelectedServer();
    if (server.SocketToken.empty() || server.SocketUrl.empty()) {
        Core::CoreLogger::Error(LoggerGame::Game_NetworkSocketServer, "SocketToken or SocketUrl not available");
        return;
    }

    // The socket makes its own retries within one attempt of the chart, spaced by the same
    // interval: 5 s becomes 5000 ms.
    const Core::SocketConfiguration configuration{
        .ConnectionRetryAttempts = RetryCount,
        .ConnectionRetryIntervalInMilliseconds = _intervalSeconds * MillisecondsPerSecond,
        .ConnectionTimeoutInMilliseconds = 5000,
        .TimeoutInMilliseconds = 10000,
    };
    // The server books a return only for a socket that says so, as only a return pays a welcome back. It hears of
    // the pause late, or not at all before the first socket, so the game says when it went.
    Core::StompHeaderMap headers{{"passcode", server.SocketToken},
                                 {"accept-version", "1.2"},
                                 {"heart-beat", "10000,10000"},
                                 {Core::CoreStompSocketConstants::HEADER_RESUMED, _comesBack ? "true" : "false"}};
    // The time is sent only with a return, since _wentAt means nothing before the first pause.
    if (_comesBack)
        headers[Core::CoreStompSocketConstants::HEADER_AWAY_SINCE] = std::to_string(_wentAt.Ticks());
    _socket->Connect(server.SocketUrl, configuration, headers);
}

void StompState::OnConnected()
{
    // The chart does not move yet: OnChatConnected reports success, and a refusal goes to
    // OnSubscriptionRefused.
    _chat->Subscribe(_portal->CurrentAccountId())->OnError({this, &StompState::OnSubscriptionRefused});
}

void StompState::OnSubscriptionRefused()
{
    // The server booked the return as it read the subscription, whatever it answered: a later lost line is none.
    _comesBack = false;
    Core::CoreLogger::Error(LoggerGame::Game_NetworkSocketServer, "Could not connect to message socket queue");
    // None of the inner states reacts to this event, so the inner chart stays where it is.
    _chart->TriggerEvent(Events::StompErrorEvent);
}

void StompState::OnChatConnected(const std::vector<std::string>&)
{
    // The return has been answered, so a connection lost later in the foreground is reopened
    // without claiming one.
    _comesBack = false;
    _chart->TriggerEvent(Events::StompConnectedEvent);
}

void StompState::OnChannelJoined(const std::string& channel)
{
    _hub->Publish(NetworkMessages::ChatChannelJoined{.ChannelName = channel});
}

void StompState::OnConnectionEnded()
{
    // An established connection is reopened without a pause. A failed attempt waits first, and a
    // second report of the same failure does not start another pause.
    if (_isEstablished)
        _chart->TriggerEvent(Events::StompDisconnectedEvent);
    else if (!_pause.IsRunning() && !_isInBackground)
        _pause = _coroutines->StartCoroutine(ReconnectAfterPause());
}

Engine::Routine StompState::ReconnectAfterPause()
{
    // After a third failed attempt in a row this waits 3 s. The event then takes the chart through
    // disconnected to the next attempt.
    co_yield Engine::WaitForSecondsRealtime{static_cast<float>(_intervalSeconds)};
    _chart->TriggerEvent(Events::StompDisconnectedEvent);
}

} // namespace Network

} // namespace Zavrinto::Game
