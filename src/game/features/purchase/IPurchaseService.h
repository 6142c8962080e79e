#pragma once

#include "engine/core/Callback.h"
#include "game/features/resources/ResourceChangesVO.h"

namespace Zavrinto::Game {

/// Prices missing resources, and sends the player to the shop when a cost can't be paid.
class IPurchaseService {
public:
    virtual ~IPurchaseService() = default;

    /// Empty for a resource that can't be bought.
    virtual std::vector<ResourceVO> GetNeededResourcesCost(const ResourceVO& missing) const = 0;
    /// One entry per currency.
    virtual std::vector<ResourceVO> GetNeededResourcesCost(const std::vector<ResourceVO>& missing) const = 0;
    virtual void CheckNeededResources(const std::vector<ResourceVO>& costs, Engine::Callback<> onSuccess,
                                      Engine::Callback<> onFail) = 0;
    void CheckNeededResources(const ResourceChangesVO& costs, Engine::Callback<> onSuccess, Engine::Callback<> onFail)
    {
        CheckNeededResources(costs.Resources, std::move(onSuccess), std::move(onFail));
    }
};

} // namespace Zavrinto::Game
