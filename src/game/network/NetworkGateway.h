#pragma once

#include "engine/routines/Routine.h"
#include "game/network/HttpCallWrapper.h"

#include <deque>

class WrappedResponse;

namespace Zavrinto::Core {
class ICoroutineService;
class IMessageHubService;
class IPortalService;
} // namespace Zavrinto::Core

namespace Zavrinto::Game {

class GameExceptionService;
class HttpErrorService;
class NetworkModel;
class NetworkStateChart;
class ProtoHandlerService;

/// Sends the queued calls one at a time, and hands each answer to the message handlers and then to the caller. The
/// main context owns it. Handlers, hub subscribers and callbacks may all queue further calls.
class NetworkGateway final : public INetworkGateway, public Engine::Owner {
public:
    NetworkGateway(Core::IPortalService& portal, Core::ICoreNetworkHttp& http, GameExceptionService& gameExceptions,
                   HttpErrorService& httpErrors, ProtoHandlerService& protoHandlers,
                   Core::ICoroutineService& coroutines, Core::IMessageHubService& hub, NetworkModel& networkModel,
                   NetworkStateChart& networkStateChart);

    void IdleRequest(std::shared_ptr<const NetworkCall> call, const SyncData& syncData,
                     Engine::Callback<> onSuccess = {}, GameErrorCallback onRefusal = {}) override;
    void AddDefaultHeader(std::string name, std::string value) override;
    float ArtificialNetworkLag() const override { return _artificialLag; }
    void SetArtificialNetworkLag(float lag) override { _artificialLag = std::max(lag, 0.0f); }
    const std::vector<CallPtr>& UnprocessedIdleActions() const override { return _unprocessedIdleActions; }
    int WithdrawnIdleActions() const override { return _withdrawnIdleActions; }
    void SetUnprocessedIdleActions(std::vector<CallPtr> calls) override { _unprocessedIdleActions = std::move(calls); }
    void CancelBatchRequest() override;

    /// The unprocessed actions that a batch may carry: all but one in flight. They no longer go out by themselves.
    std::vector<CallPtr> WithdrawIdleActions();
    /// The server has applied these as part of a batch.
    void AcknowledgeIdleActions(const std::vector<CallPtr>& calls);

private:
    using WrapperPtr = std::shared_ptr<HttpCallWrapper>;

    /// What came of handing out an answer's messages.
    struct Outcome {
        std::shared_ptr<const google::protobuf::Message> Reply;
        std::optional<std::string> HandlerError;
    };

    void Enqueue(CallPtr call, ReplyCallback onReply, RequestOverrides overrides) override;
    void WorkOnQueue();
    void SendHeadAfter(float seconds);
    Engine::Routine SendLater(WrapperPtr wrapper, float seconds);
    void Send(const WrapperPtr& wrapper);

    void HandleResponse(const WrapperPtr& wrapper, const std::string& bytes, const Core::HttpResponse& response);
    void HandleGameError(const HttpCallWrapper& wrapper, const WrappedResponse& envelope);
    Outcome Dispatch(const HttpCallWrapper& wrapper, const WrappedResponse& envelope);

    void HandleHttpFailure(const WrapperPtr& wrapper, const std::string& error, const Core::HttpResponse& response);
    void RetryCurrentRequest(const WrapperPtr& wrapper, const Core::HttpResponse& response);
    void SendAgainAfterPause(const WrapperPtr& wrapper);
    void OnTimeout(const Core::HttpResponse& response);

    void SetBlocker(HttpCallWrapper& wrapper, bool show);
    /// For when the queue stands still until another call is made, which a blocked player never could.
    void LowerAllBlockers();

    Core::IPortalService& _portal;
    Core::ICoreNetworkHttp& _http;
    GameExceptionService& _gameExceptions;
    HttpErrorService& _httpErrors;
    ProtoHandlerService& _protoHandlers;
    Core::ICoroutineService& _coroutines;
    Core::IMessageHubService& _hub;
    NetworkModel& _networkModel;
    NetworkStateChart& _networkStateChart;

    Core::HttpHeaders _defaultHeaders;
    std::deque<WrapperPtr> _queue;
    /// On the way, or waiting for its delayed send.
    WrapperPtr _inFlight;
    std::vector<CallPtr> _unprocessedIdleActions;
    int _withdrawnIdleActions = 0;
    /// Kept for their callbacks until a batch has carried them.
    std::vector<WrapperPtr> _withdrawn;
    /// Failures since the last answer that sent a call again.
    int _retryCount = 0;
    float _artificialLag = 0;
};

} // namespace Zavrinto::Game
