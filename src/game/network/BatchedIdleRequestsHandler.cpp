#include "game/network/BatchedIdleRequestsHandler.h"

#include "game/features/save/ISaveGameStateService.h"
#include "game/network/HttpErrorService.h"
#include "game/network/NetworkGateway.h"
#include "game/network/NetworkMessages.h"
#include "game/network/NetworkModel.h"
#include "game/network/wire/RequestMapping.h"
#include "game/network/wire/WireMessage.h"
#include "game/ui/services/ShowInteractionBlockerMessage.h"
#include "schema/batch.pb.h"
#include "zavcore/message_hub/IMessageHubService.h"

#include <nlohmann/json.hpp>

namespace Zavrinto::Game {
namespace {

using Calls = std::vector<INetworkGateway::CallPtr>;

/// Well within the 8 KiB that many servers take for all the headers of a request: an action's sync data grows with the
/// city, and a player may have made many while the line was down.
constexpr std::size_t MaxSyncDataBytesPerBatch = 6 * 1024;

/// In their order. A call that is larger than the limit by itself still goes, alone.
std::vector<Calls> SplitIntoBatches(const Calls& calls)
{
    constexpr std::size_t QuotesAndComma = 3;
    std::vector<Calls> batches;
    std::size_t bytes = 0;
    for (const auto& call : calls) {
        const std::size_t size = call->SyncData.size() + QuotesAndComma;
        if (batches.empty() || bytes + size > MaxSyncDataBytesPerBatch) {
            batches.emplace_back();
            bytes = 0;
        }
        batches.back().push_back(call);
        bytes += size;
    }
    return batches;
}

} // namespace

void BatchedIdleRequestsHandler::Initialize()
{
    _hub.Subscribe<NetworkMessages::AuthenticationSuccessMessage>(
        this, &BatchedIdleRequestsHandler::HandleUnprocessedIdleActions);
    _hub.Subscribe<SaveSystemMessages::SaveStateRestoredMessage>(
        this, &BatchedIdleRequestsHandler::HandleUnprocessedIdleActions);
}

void BatchedIdleRequestsHandler::Dispose()
{
    _hub.UnsubscribeAll(this);
}

void BatchedIdleRequestsHandler::HandleUnprocessedIdleActions()
{
    auto calls = _gateway.WithdrawIdleActions();
    for (const BatchPtr& earlier : _underWay)
        std::erase_if(calls, [&](const auto& call) { return std::ranges::count(*earlier, call) > 0; });

    for (Calls& batch : SplitIntoBatches(calls))
        Send(std::make_shared<BatchPtr::element_type>(std::move(batch)));
}

void BatchedIdleRequestsHandler::Send(const BatchPtr& batch)
{
    BatchedRequestsRequest request;
    // The server applies each action with its own sync data, which lets it pass over one that it has applied before.
    auto syncData = nlohmann::ordered_json::array();
    for (const auto& call : *batch) {
        if (!call->Body)
            continue;
        *request.add_requests() = Wire::Pack(*call->Body);
        syncData.push_back(call->SyncData);
    }

    _underWay.push_back(batch);
    _hub.Publish(ShowInteractionBlockerMessage{.Show = true});

    const auto end = [this, batch] { End(batch); };
    const auto onHttpError = [this, batch](const std::string& error, const Core::HttpResponse& response) {
        OnBatchRequestFailed(batch, error, response);
    };
    _gateway.Request(RequestMapping::BatchBatch(request), {this, [this, batch] { OnBatchRequestsSuccess(batch); }},
                     {.OnHttpError = {this, onHttpError},
                      .OnGameError = {this, end},
                      .OnNoReply = {this, end},
                      .DropOnHttpError = true,
                      // Its actions come before any the player makes later, which must not overtake them.
                      .RetryUntilAnswered = true,
                      .Headers = {{NetworkModel::BatchSyncDataHeaderKey,
                                   syncData.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace)}}});
}

void BatchedIdleRequestsHandler::OnBatchRequestsSuccess(const BatchPtr& batch)
{
    End(batch);
    _gateway.AcknowledgeIdleActions(*batch);
}

void BatchedIdleRequestsHandler::OnBatchRequestFailed(const BatchPtr& batch, const std::string& error,
                                                      const Core::HttpResponse& response)
{
    End(batch);
    if (HttpErrorService::IsSentAgain(response.StatusCode)) {
        // The retries are used up. The actions stay unacknowledged, and the reload logs in again, which sends them.
        _gateway.CancelBatchRequest();
        _httpErrors.HandleConnectionLost();
    } else {
        _httpErrors.HandleHttpError(error, response);
    }
}

void BatchedIdleRequestsHandler::End(const BatchPtr& batch)
{
    if (std::erase(_underWay, batch) > 0)
        _hub.Publish(ShowInteractionBlockerMessage{.Show = false});
}

} // namespace Zavrinto::Game
