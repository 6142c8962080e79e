#include "game/network/BatchedIdleRequestsHandler.h"

#include "game/features/save/ISaveGameStateService.h"
#include "game/network/HttpErrorService.h"
#include "game/network/NetworkGateway.h"
#include "game/network/NetworkMessages.h"
#include "game/network/wire/RequestMapping.h"
#include "game/network/wire/WireMessage.h"
#include "game/ui/services/ShowInteractionBlockerMessage.h"
#include "schema/batch.pb.h"
#include "zavcore/message_hub/IMessageHubService.h"

namespace Zavrinto::Game {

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

    if (!calls.empty())
        Send(std::make_shared<BatchPtr::element_type>(std::move(calls)));
}

void BatchedIdleRequestsHandler::Send(const BatchPtr& batch)
{
    BatchedRequestsRequest request;
    for (const auto& call : *batch) {
        if (call->Body)
            *request.add_requests() = Wire::Pack(*call->Body);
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
                      .DropOnHttpError = true});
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
    if (response.StatusCode == 0)
        _gateway.CancelBatchRequest();
    else
        _httpErrors.HandleHttpError(error, response);
}

void BatchedIdleRequestsHandler::End(const BatchPtr& batch)
{
    if (std::erase(_underWay, batch) > 0)
        _hub.Publish(ShowInteractionBlockerMessage{.Show = false});
}

} // namespace Zavrinto::Game
