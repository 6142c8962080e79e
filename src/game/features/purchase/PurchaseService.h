/*
 * Implements the purchase interface over a message hub that it holds by reference, so the hub must
 * outlive it. The using-declaration is needed because the override declared here would otherwise
 * hide the inherited overload that takes ResourceChangesVO.
 */
#pragma once

#include "game/features/purchase/IPurchaseService.h"
#include "zavcore/message_hub/IMessageHubService.h"

namespace Zavrinto::Game {

class PurchaseService final : public IPurchaseService {
public:
    using IPurchaseService::CheckNeededResources;

    explicit PurchaseService(Core::IMessageHubService& messageHubService) : _messageHubService(messageHubService) {}

    std::vector<ResourceVO> GetNeededResourcesCost(const ResourceVO& missing) const override;
    std::vector<ResourceVO> GetNeededResourcesCost(const std::vector<ResourceVO>& missing) const override;
    void CheckNeededResources(const std::vector<ResourceVO>& costs, Engine::Callback<> onSuccess,
                              Engine::Callback<> onFail) override;

private:
    Core::IMessageHubService& _messageHubService;
};

} // namespace Zavrinto::Game
