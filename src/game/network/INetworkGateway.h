#pragma once

#include "game/network/wire/NetworkCall.h"
#include "zavcore/network/ICoreNetworkHttp.h"

#include <functional>
#include <vector>

class SyncData;
enum ErrorType : int;

namespace Zavrinto::Game {

/// Sets its flag when it has dealt with the error, which skips the default handling.
using GameErrorCallback = Engine::Callback<ErrorType, bool& /*handled*/>;

/// What a caller may change about how one request is handled.
struct RequestOverrides {
    /// Runs at once. True marks the call as applied locally: no loading blocker, and the first entry of the answer is
    /// not dispatched.
    std::function<bool()> Prediction;
    /// Takes the place of the default handling.
    Core::HttpErrorCallback OnHttpError;
    GameErrorCallback OnGameError;
    /// Gets the reason when the call was cancelled, or its answer was unreadable or lacked the reply.
    Engine::Callback<const std::string&> OnNoReply;
    /// A call that `OnHttpError` hears of leaves the queue, instead of going out again with the next one.
    bool DropOnHttpError = false;
    /// After a failure that lets a call pass later (`HttpErrorService::IsSentAgain`), the call goes out again after the
    /// gateway's growing pause, holding the head of the queue meanwhile. `OnHttpError` hears of the failure that uses
    /// up the retries, and of any other.
    bool RetryUntilAnswered = false;
    /// An answer with a message that could not be applied counts as having no reply.
    bool FailWhenHandlerThrows = false;
    /// Sent with this call besides the gateway's own, which they replace where the names meet.
    Core::HttpHeaders Headers;
};

/// The one queue of requests to the game server. Only its head is ever on the way.
class INetworkGateway {
public:
    using CallPtr = std::shared_ptr<const NetworkCall>;
    using ReplyCallback = std::function<void(const google::protobuf::Message&, const Core::HttpResponse&)>;

    virtual ~INetworkGateway() = default;

    template <class T>
    void Request(std::shared_ptr<const NetworkRequest<T>> call,
                 std::type_identity_t<Engine::Callback<const T&>> onSuccess = {}, RequestOverrides overrides = {})
    {
        Enqueue(
            std::move(call), [onSuccess](const auto& reply, const auto&) { onSuccess(dynamic_cast<const T&>(reply)); },
            std::move(overrides));
    }

    void Request(std::shared_ptr<const NetworkAction> call, Engine::Callback<> onSuccess = {},
                 RequestOverrides overrides = {})
    {
        Enqueue(std::move(call), [onSuccess](const auto&, const auto&) { onSuccess(); }, std::move(overrides));
    }

    /// Sends a predicted player action, which stays among the unprocessed ones until the server acknowledges it.
    /// `onRefusal` may undo the prediction when the server refuses the action; one that it deals with is not sent
    /// again.
    virtual void IdleRequest(std::shared_ptr<const NetworkCall> call, const SyncData& syncData,
                             Engine::Callback<> onSuccess = {}, GameErrorCallback onRefusal = {}) = 0;
    virtual void AddDefaultHeader(std::string name, std::string value) = 0;
    virtual float ArtificialNetworkLag() const = 0;
    virtual void SetArtificialNetworkLag(float lag) = 0;
    virtual const std::vector<CallPtr>& UnprocessedIdleActions() const = 0;
    /// How many unprocessed actions have been withdrawn since the start, as their callers undid them on a refusal.
    virtual int WithdrawnIdleActions() const = 0;
    virtual void SetUnprocessedIdleActions(std::vector<CallPtr> calls) = 0;
    virtual void CancelBatchRequest() = 0;

protected:
    /// `onReply` gets the entry of the answer that has the endpoint's reply type.
    virtual void Enqueue(CallPtr call, ReplyCallback onReply, RequestOverrides overrides) = 0;
};

} // namespace Zavrinto::Game
