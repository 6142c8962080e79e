#pragma once

#include "engine/routines/Routine.h"
#include "engine/time/DateTime.h"
#include "game/integration/state_chart/GameStates.h"
#include "game/network/session/SessionServices.h"
#include "modules/application/EngineApplicationStateMessages.h"
#include "zavcore/chat/IChatService.h"
#include "zavcore/network/ICoreStompSocketService.h"

namespace Zavrinto::Modules {
class IDateTimeProvider;
}

namespace Zavrinto::Game {

namespace Network {

/// Keeps the push socket open for the rest of the session. A connection counts as made once the chat has greeted the
/// player. A lost one is reopened at once, and each failed attempt is followed by a longer pause. In the background the
/// game keeps no socket, as a phone keeps none, so that the server counts that time as time away; it is opened again
/// when the game comes back.
class StompState final : public ANestedStateChartState,
                         public Core::IStompSocketServiceConnectionCallbacks,
                         public Core::IChatServiceCallbacks,
                         private SessionServices {
public:
    void SetupStateChart(Core::IStateChartEditor& editor) override;

    void OnConnected() override;
    void OnDisconnected(bool) override { OnConnectionEnded(); }
    void OnConnectionRetriesFailed() override { OnConnectionEnded(); }
    void OnError(const std::string&, const std::string&, Core::StompSocketServiceErrorLevel) override {}
    void OnHeartbeatTimeout() override {}
    void OnConnectionRetryAttempt(int) override {}

    void OnChatConnected(const std::vector<std::string>& channels) override;
    void OnChannelJoined(const std::string& channel) override;
    void OnPlayerUpdated(const Core::ChatUserPtr&) override {}
    void OnChannelLeft(const std::string&) override {}

private:
    void OnEntry() override;
    void OnExit() override;
    void OnPause(const Modules::EngineApplicationStateMessages::OnPauseMessage& message);
    void EnterSetup();
    void EnterConnecting();
    void EnterConnected();
    void EnterDisconnected();
    void ConnectToWebSocket();
    void OnSubscriptionRefused();
    void OnConnectionEnded();
    Engine::Routine ReconnectAfterPause();

    Engine::Inject<Core::ICoreStompSocketService> _socket;
    Engine::Inject<Core::IChatService> _chat;
    Engine::Inject<Modules::IDateTimeProvider> _clock;
    /// Of the next attempt.
    std::size_t _retryIntervalIndex = 0;
    /// Of the latest attempt.
    int _intervalSeconds = 0;
    bool _isEstablished = false;
    bool _isInBackground = false;
    /// From the way to the background until the server answers the subscription of a socket of the way back, with the
    /// chat's greeting or a refusal: a socket lost before then says again that it comes back.
    bool _comesBack = false;
    /// When the game last went to the background.
    Engine::DateTime _wentAt;
    Engine::RoutineHandle _pause;
};

} // namespace Network

} // namespace Zavrinto::Game
