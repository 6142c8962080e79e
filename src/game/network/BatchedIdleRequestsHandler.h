#pragma once

#include "engine/container/Lifecycle.h"
#include "game/network/INetworkGateway.h"

namespace Zavrinto::Core {
class IMessageHubService;
}

namespace Zavrinto::Game {

class HttpErrorService;
class NetworkGateway;

/// After a login or a restore, sends the actions that the server has not acknowledged once more, as one call, or as a
/// few where their sync data would not fit in the headers of one. The main context owns it.
class BatchedIdleRequestsHandler final : public Engine::Owner,
                                         public Engine::IInitializable,
                                         public Engine::IDisposable {
public:
    BatchedIdleRequestsHandler(Core::IMessageHubService& hub, NetworkGateway& gateway, HttpErrorService& httpErrors)
        : _hub(hub), _gateway(gateway), _httpErrors(httpErrors)
    {}

    void Initialize() override;
    void Dispose() override;

private:
    using BatchPtr = std::shared_ptr<const std::vector<INetworkGateway::CallPtr>>;

    void HandleUnprocessedIdleActions();
    void Send(const BatchPtr& batch);
    void OnBatchRequestsSuccess(const BatchPtr& batch);
    void OnBatchRequestFailed(const BatchPtr& batch, const std::string& error, const Core::HttpResponse& response);
    void End(const BatchPtr& batch);

    Core::IMessageHubService& _hub;
    NetworkGateway& _gateway;
    HttpErrorService& _httpErrors;
    /// Each holds a loading blocker.
    std::vector<BatchPtr> _underWay;
};

} // namespace Zavrinto::Game
