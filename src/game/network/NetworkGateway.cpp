/*
 * Sends calls to the game server one at a time and brings each answer back to its caller.
 * `Enqueue` and `IdleRequest` append to `_queue`, `WorkOnQueue` starts the head, and `Send` hands
 * it to HTTP, whose callbacks end in `HandleResponse` or `HandleHttpFailure`. `_inFlight` is set
 * while a call is on the way or pausing before a send, and nothing else starts meanwhile. A
 * player's action is also kept in `_unprocessedIdleActions`, apart from its place in the queue, so
 * that a batch can carry it after the next login.
 */
#include "game/network/NetworkGateway.h"

#include "engine/core/Strings.h"
#include "engine/runtime/Runtime.h"
#include "game/integration/logger/LoggerGame.h"
#include "game/network/GameExceptionService.h"
#include "game/network/HttpErrorService.h"
#include "game/network/NetworkModel.h"
#include "game/network/handlers/ProtoHandlerService.h"
#include "game/network/session/NetworkStateChart.h"
#include "game/network/session/NetworkStateEvents.h"
#include "game/network/wire/ProtobufAnyMapping.h"
#include "game/network/wire/RequestMapping.h"
#include "game/ui/services/ShowInteractionBlockerMessage.h"
#include "schema/communication.pb.h"
#include "schema/synchronization.pb.h"
#include "zavcore/message_hub/IMessageHubService.h"
#include "zavcore/portal/IPortalService.h"
#include "zavcore/routines/ICoroutineService.h"

namespace Zavrinto::Game {
namespace {

constexpr char ProtobufMediaType[] = "application/x-protobuf";
constexpr int RequestTimeoutSeconds = 60;
// Counts the first send too: from a fresh count, a call is repeated at most seven times.
constexpr int MaxAttempts = 8;
constexpr float RetryDelayStepSeconds = 0.1f;

/// The player doesn't wait for these, so they raise no loading blocker.
constexpr std::array NonInteractionBlockingRequests{
    EndpointId::TrackingCoreReadyToPlay,
    EndpointId::TrackingCoreShopClose,
    EndpointId::TrackingCoreShopOpen,
    EndpointId::TrackingCoreTutorialEnd,
    EndpointId::TrackingCoreTutorialStart,
    EndpointId::TrackingCoreUpdateLocale,
    EndpointId::TrackingCoreUpdateNetwork,
    EndpointId::TrackingSend,
    EndpointId::TutorialFinish,
    EndpointId::TutorialSaveRestorePoint,
};

bool IsSilent(const NetworkCall& call)
{
    return std::ranges::count(NonInteractionBlockingRequests, call.Identifier) > 0;
}

const Wire::MessageType& ReplyType(const NetworkCall& call)
{
    return *RequestMapping::Get(call.Identifier).ReplyType;
}

std::string Describe(const NetworkCall& call)
{
    return ReplyType(call).name() + " for request: " + call.Destination;
}

std::string UnpackFailure(const NetworkCall& call, const google::protobuf::Any& entry)
{
    return "Could not unpack" + Describe(call) + " Response data: " + Wire::ToString(entry);
}

void LogError(const std::string& text)
{
    Core::CoreLogger::Error(LoggerGame::Game_Network, text);
}

} // namespace

NetworkGateway::NetworkGateway(Core::IPortalService& portal, Core::ICoreNetworkHttp& http,
                               GameExceptionService& gameExceptions, HttpErrorService& httpErrors,
                               ProtoHandlerService& protoHandlers, Core::ICoroutineService& coroutines,
                               Core::IMessageHubService& hub, NetworkModel& networkModel,
                               NetworkStateChart& networkStateChart)
    : _portal(portal),
      _http(http),
      _gameExceptions(gameExceptions),
      _httpErrors(httpErrors),
      _protoHandlers(protoHandlers),
      _coroutines(coroutines),
      _hub(hub),
      _networkModel(networkModel),
      _networkStateChart(networkStateChart)
{
    // Without a limit, a server that takes a call and never answers would hold the queue for ever.
    _http.SetTimeout(RequestTimeoutSeconds);
    AddDefaultHeader("Content-Type", ProtobufMediaType);
    AddDefaultHeader("Accept", ProtobufMediaType);
    AddDefaultHeader("X-ClientVersion", Engine::ApplicationVersion());
}

void NetworkGateway::AddDefaultHeader(std::string name, std::string value)
{
    // A name that is there already gets the new value. `Send` copies the map for each attempt, so
    // calls already queued and retries pick it up too.
    _defaultHeaders.insert_or_assign(name, std::move(value));
}

void NetworkGateway::Enqueue(CallPtr call, ReplyCallback onReply, RequestOverrides overrides)
{
    // Taken out before the overrides move into the wrapper, so it runs once, here, and is not kept
    // while the call waits.
    const auto prediction = std::exchange(overrides.Prediction, nullptr);
    const auto wrapper = std::make_shared<HttpCallWrapper>(HttpCallWrapper{
        .Call = std::move(call),
        .OnReply = std::move(onReply),
        .Overrides = std::move(overrides),
        .HasBeenPredicted = prediction && prediction(),
    });
    // The blocker goes up and the call joins the queue before `WorkOnQueue`, which may find no
    // session and then lowers the blockers of the queued calls, this one included.
    SetBlocker(*wrapper, !wrapper->HasBeenPredicted && !IsSilent(*wrapper->Call));
    _queue.push_back(wrapper);
    WorkOnQueue();
}

void NetworkGateway::IdleRequest(std::shared_ptr<const NetworkCall> call, const SyncData& syncData,
                                 Engine::Callback<> onSuccess, GameErrorCallback onRefusal)
{
    // The copy takes the sync data, as the caller's call is const. Its address is the action's
    // identity from here on: the queue, the unprocessed list and the batches compare pointers, so
    // two equal actions stay distinct.
    auto stamped = std::make_shared<NetworkCall>(*call);
    stamped->SyncData = Engine::Strings::ToBase64(syncData.SerializeAsString());
    _unprocessedIdleActions.push_back(stamped);
    if (!_networkModel.ConnectedToServer())
        _networkStateChart.TriggerEvent(NetworkStateEvents::TryToAuthenticateEvent);

    RequestOverrides overrides;
    if (onRefusal) {
        // Used only for comparison, and read before `stamped` is moved into the wrapper below.
        const NetworkCall* sent = stamped.get();
        overrides.OnGameError = {this, [this, onRefusal, sent](ErrorType error, bool& handled) {
                                     onRefusal(error, handled);
                                     // Its caller has undone it, so a later batch must not apply it after all.
                                     if (handled)
                                         _withdrawnIdleActions += static_cast<int>(
                                             std::erase_if(_unprocessedIdleActions,
                                                           [sent](const CallPtr& kept) { return kept.get() == sent; }));
                                 }};
    }
    // Built here rather than through `Enqueue`: the action counts as predicted without a
    // prediction to ask, and it never raises a blocker. `IsIdleCall` makes `Send` add the sync
    // data header.
    _queue.push_back(std::make_shared<HttpCallWrapper>(HttpCallWrapper{
        .Call = std::move(stamped),
        .OnReply = [onSuccess](const auto&, const auto&) { onSuccess(); },
        .Overrides = std::move(overrides),
        .IsIdleCall = true,
        .HasBeenPredicted = true,
    }));
    WorkOnQueue();
}

void NetworkGateway::CancelBatchRequest()
{
    // Walks a copy, because the loop erases from `_queue` and `OnNoReply` runs the caller's code,
    // which may queue more. `_inFlight` stays as it is: if the batch is pausing before a retry,
    // `SendLater` finds it gone from the head and moves on.
    for (const WrapperPtr& wrapper : std::deque(_queue)) {
        if (wrapper->Call->Identifier != EndpointId::BatchBatch)
            continue;
        std::erase(_queue, wrapper);
        SetBlocker(*wrapper, false);
        wrapper->Overrides.OnNoReply("The call was cancelled.");
    }
}

std::vector<INetworkGateway::CallPtr> NetworkGateway::WithdrawIdleActions()
{
    // Takes the waiting actions out of the queue so that they don't go out both alone and in a
    // batch. With A, B and C unprocessed and A in flight, it returns B and C, leaves A queued and
    // moves the wrappers of B and C to `_withdrawn`. All three stay in the unprocessed list until
    // they are acknowledged.
    std::vector<CallPtr> calls = _unprocessedIdleActions;
    if (_inFlight)
        std::erase(calls, _inFlight->Call);

    for (const WrapperPtr& wrapper : std::deque(_queue)) {
        if (std::ranges::count(calls, wrapper->Call) == 0)
            continue;
        std::erase(_queue, wrapper);
        _withdrawn.push_back(wrapper);
    }
    return calls;
}

void NetworkGateway::AcknowledgeIdleActions(const std::vector<CallPtr>& calls)
{
    const auto isAcknowledged = [&](const CallPtr& call) { return std::ranges::count(calls, call) > 0; };
    std::erase_if(_unprocessedIdleActions, isAcknowledged);

    // The wrappers were kept for their success callbacks, which run now. An action whose wrapper
    // had already left the queue has none here and is merely struck off the list above.
    for (const WrapperPtr& wrapper : std::vector(_withdrawn)) {
        if (!isAcknowledged(wrapper->Call))
            continue;
        std::erase(_withdrawn, wrapper);
        // An empty reply will do, since the callback that `IdleRequest` sets ignores both
        // arguments.
        wrapper->OnReply(VoidResponse(), {});
    }
}

void NetworkGateway::WorkOnQueue()
{
    // This check keeps calls in order and one at a time, so it is harmless to call this whenever
    // the queue may have changed.
    if (_inFlight || _queue.empty())
        return;

    if (_artificialLag > 0)
        SendHeadAfter(_artificialLag);
    else
        Send(_queue.front());
}

void NetworkGateway::SendHeadAfter(float seconds)
{
    // Marked before the wait starts, so that a call queued during the lag doesn't start a second
    // send. The queue must not be empty here.
    _inFlight = _queue.front();
    _coroutines.StartCoroutine(SendLater(_inFlight, seconds));
}

// Takes the wrapper by value: the coroutine outlives its caller, and `_inFlight`, which may be the
// argument, is cleared after the wait.
Engine::Routine NetworkGateway::SendLater(WrapperPtr wrapper, float seconds)
{
    co_yield Engine::WaitForSeconds{seconds};
    // Cleared before the check, as `WorkOnQueue` would otherwise return at once and the queue
    // would stand still.
    _inFlight = nullptr;
    const bool wasCancelled = _queue.empty() || _queue.front() != wrapper;
    if (wasCancelled)
        WorkOnQueue();
    else
        Send(wrapper);
}

void NetworkGateway::Send(const WrapperPtr& wrapper)
{
    const Core::SessionInfoPtr session = _portal.CurrentSessionInfo();
    // The call stays at the head without being in flight, so the next `WorkOnQueue` tries it
    // again. Its blocker comes down because nothing is on the way that the player could wait for.
    if (!session) {
        LowerAllBlockers();
        _hub.Publish(NetworkMessages::NoSessionMessage{});
        return;
    }

    const NetworkCall& call = *wrapper->Call;
    // A fresh copy, so one call's headers don't reach the next. The session is read anew for each
    // attempt as well, so a retry after a login carries the new id. The order matters: later
    // entries win, with the overrides last.
    Core::HttpHeaders headers = _defaultHeaders;
    headers[NetworkModel::AccessTokenKey] = session->SessionId;
    if (wrapper->IsIdleCall)
        headers[NetworkModel::SyncDataHeaderKey] = call.SyncData;
    for (const auto& [name, value] : wrapper->Overrides.Headers)
        headers[name] = value;

    const auto onAnswer = [this, wrapper](const std::string& bytes, const Core::HttpResponse& response) {
        HandleResponse(wrapper, bytes, response);
    };
    const auto onFailure = [this, wrapper](const std::string& error, const Core::HttpResponse& response) {
        HandleHttpFailure(wrapper, error, response);
    };

    const std::string url = session->Url + call.Destination;
    // Any method other than GET goes out as a POST, with an empty body if the call has none.
    if (call.Method == EndpointMethod::GET)
        _http.Get(url, {this, onAnswer}, {this, onFailure}, std::move(headers));
    else
        _http.Post(call.Body ? call.Body->SerializeAsString() : "", url, {this, onAnswer}, {this, onFailure},
                   std::move(headers));
    _inFlight = wrapper;
}

void NetworkGateway::HandleResponse(const WrapperPtr& wrapper, const std::string& bytes,
                                    const Core::HttpResponse& response)
{
    // Subscribers may queue calls, so the answered one stays in flight until it has left the queue.
    _networkModel.SetConnectedToServer(true);
    SetBlocker(*wrapper, false);
    // Any answer, even an unreadable one or a refusal, ends the call's time in the queue and
    // resets the retry count, which all calls share.
    std::erase(_queue, wrapper);
    _inFlight = nullptr;
    _retryCount = 0;

    WrappedResponse envelope;
    try {
        Wire::ParseInto(envelope, bytes);
    } catch (const WireFormatError& error) {
        LogError("Could not read the response of type: " + Describe(*wrapper->Call) + " Exception: " + error.what());
        // The next call starts before the caller hears of the failure, so whatever its callback
        // queues goes behind the calls that wait already.
        WorkOnQueue();
        wrapper->Overrides.OnNoReply(error.what());
        return;
    }
    // Returns before the action is struck off the unprocessed list, so a refused one goes into a
    // later batch unless its `onRefusal` deals with it.
    if (envelope.error() != NONE) {
        HandleGameError(*wrapper, envelope);
        WorkOnQueue();
        return;
    }

    const Outcome outcome = Dispatch(*wrapper, envelope);
    // Done even when the reply is missing: the server answered without an error, so a batch
    // needn't carry the action again.
    std::erase(_unprocessedIdleActions, wrapper->Call);
    WorkOnQueue();

    // Only one of the two callbacks runs. Without `FailWhenHandlerThrows`, a handler's exception
    // is just logged in `Dispatch` and the reply is still delivered.
    if (!outcome.Reply) {
        const std::string reason = "Response had no content of type: " + Describe(*wrapper->Call);
        LogError(reason);
        wrapper->Overrides.OnNoReply(reason);
    } else if (outcome.HandlerError && wrapper->Overrides.FailWhenHandlerThrows) {
        wrapper->Overrides.OnNoReply(*outcome.HandlerError);
    } else {
        wrapper->OnReply(*outcome.Reply, response);
    }
}

void NetworkGateway::HandleGameError(const HttpCallWrapper& wrapper, const WrappedResponse& envelope)
{
    // Catches what an override or the alert throws, so that `HandleResponse` still gets to start
    // the next call.
    try {
        if (!_gameExceptions.Handle(wrapper, envelope.error(), envelope.error_message(), envelope.stacktrace()))
            LogError("Not handled game exception: " + Describe(*wrapper.Call));
    } catch (const std::exception& exception) {
        Core::CoreLogger::Exception(LoggerGame::Game_Network, exception);
    }
}

NetworkGateway::Outcome NetworkGateway::Dispatch(const HttpCallWrapper& wrapper, const WrappedResponse& envelope)
{
    const NetworkCall& call = *wrapper.Call;
    Outcome outcome;
    // The first entry for a predicted call only confirms what the model holds already.
    bool awaitsConfirmation = wrapper.HasBeenPredicted;

    for (const google::protobuf::Any& entry : envelope.content()) {
        std::shared_ptr<const Wire::Message> message;
        try {
            message = ProtobufAnyMapping::Unpack(entry);
        } catch (const WireFormatError& error) {
            LogError(UnpackFailure(call, entry) + " Exception: " + error.what());
            // An unreadable entry uses up the skip, so the entry after it reaches the handlers.
            awaitsConfirmation = false;
            continue;
        }
        if (!message) {
            LogError(UnpackFailure(call, entry));
            continue;
        }

        // Checked before the skip, because the confirming entry is often the reply itself. For a
        // predicted call answered with its reply R and an update U, R is kept for the caller but
        // not dispatched, and U is dispatched. Without a prediction both are. If several entries
        // have the reply type, the last one counts.
        if (message->GetDescriptor() == &ReplyType(call))
            outcome.Reply = message;
        if (std::exchange(awaitsConfirmation, false))
            continue;

        try {
            _protoHandlers.Handle(message.get());
        } catch (const std::exception& error) {
            LogError("Could not handle " + message->GetTypeName() + " for request: " + call.Destination +
                     " Exception: " + error.what());
            // One failing handler doesn't stop the entries after it; the last error is the one
            // kept.
            outcome.HandlerError = error.what();
        }
    }
    return outcome;
}

void NetworkGateway::HandleHttpFailure(const WrapperPtr& wrapper, const std::string& error,
                                       const Core::HttpResponse& response)
{
    const bool hasStatus = response.StatusCode != 0;
    // While the call is still in flight: a subscriber that queues another must not send this one a second time.
    if (wrapper->IsIdleCall)
        _networkModel.SetConnectedToServer(hasStatus);

    const RequestOverrides& overrides = wrapper->Overrides;
    // Without an override, only a missing answer is retried. A status such as 503 falls through,
    // and the call waits in the queue for the next one.
    if (!overrides.OnHttpError && !hasStatus) {
        RetryCurrentRequest(wrapper, response);
        return;
    }
    // The count rises only when the first two conditions hold. The eighth failure in a row makes
    // it 8, which is no longer below the limit, and falls through to `OnHttpError`.
    if (overrides.RetryUntilAnswered && HttpErrorService::IsSentAgain(response.StatusCode) &&
        ++_retryCount < MaxAttempts) {
        SendAgainAfterPause(wrapper);
        return;
    }

    // Cleared first, so that the queue can move on. A dropped call makes way for the next at once;
    // otherwise the call stays at the head with nothing on the way, and all blockers come down so
    // that the player can go on.
    _inFlight = nullptr;
    if (overrides.OnHttpError && overrides.DropOnHttpError) {
        std::erase(_queue, wrapper);
        SetBlocker(*wrapper, false);
        WorkOnQueue();
    } else {
        LowerAllBlockers();
    }

    if (overrides.OnHttpError)
        overrides.OnHttpError(error, response);
    else
        _httpErrors.HandleHttpError(error, response);
}

void NetworkGateway::RetryCurrentRequest(const WrapperPtr& wrapper, const Core::HttpResponse& response)
{
    ++_retryCount;
    if (_retryCount < MaxAttempts) {
        SendAgainAfterPause(wrapper);
        return;
    }

    // It stays unprocessed, for the batch after the next login.
    if (!_unprocessedIdleActions.empty() && _unprocessedIdleActions.front() == wrapper->Call)
        std::erase(_queue, wrapper);
    // Doesn't start the next call: whatever is at the head now waits until something calls
    // `WorkOnQueue` again.
    _inFlight = nullptr;
    LowerAllBlockers();

    // Only once until an answer arrives: tracking reports a time-out with a call, which would fail in turn.
    if (_retryCount == MaxAttempts)
        OnTimeout(response);
}

void NetworkGateway::SendAgainAfterPause(const WrapperPtr& wrapper)
{
    // The call stays in flight meanwhile, so nothing overtakes it.
    const float delay = static_cast<float>(_retryCount * _retryCount) * RetryDelayStepSeconds;
    // The pause grows with the square of the failures: 0.1 s after the first, 0.4 s after the
    // second and 4.9 s after the seventh, 14 s in all before the eighth gives up.
    _coroutines.StartCoroutine(SendLater(wrapper, delay));
}

void NetworkGateway::OnTimeout(const Core::HttpResponse& response)
{
    // Only calls without a status get here, so this shows the connection-lost alert, and the text
    // "Timeout" is not displayed.
    _httpErrors.HandleHttpError("Timeout", response);
    _hub.Publish(NetworkMessages::RequestTimeoutMessage{});
}

void NetworkGateway::SetBlocker(HttpCallWrapper& wrapper, bool show)
{
    // Publishes only on a change, so each show is matched by at most one hide. A call lowered by
    // `LowerAllBlockers` and answered later doesn't hide a second time.
    if (std::exchange(wrapper.HoldsBlocker, show) != show)
        _hub.Publish(ShowInteractionBlockerMessage{.Show = show});
}

void NetworkGateway::LowerAllBlockers()
{
    // A copy, as a subscriber may queue a call while this runs. It reaches only queued calls, so
    // code that erases a wrapper lowers its blocker itself. A later resend doesn't raise it again.
    for (const WrapperPtr& wrapper : std::deque(_queue))
        SetBlocker(*wrapper, false);
}

} // namespace Zavrinto::Game
