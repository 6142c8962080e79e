#pragma once

#include "engine/core/Callback.h"
#include "game/features/resources/ResourceMessages.h"

namespace Zavrinto::Game {

/// Changes the player's integer resources, and announces it.
class IResourceService {
public:
    virtual ~IResourceService() = default;

    /// Takes the server's totals, and announces their differences from what was held.
    virtual void UpdateResources(const std::vector<ResourceVO>& resources, ResourceOriginPtr origin = {}) = 0;
    /// Takes the server's totals silently.
    virtual void InitializeResources(const std::vector<ResourceVO>& resources) = 0;
    virtual void PredictResourceChange(const std::vector<ResourceVO>& changes, ResourceOriginPtr origin,
                                       bool isSendingMessage, bool showFeedbackImmediately) = 0;
    virtual void PredictResourceChange(const ResourceVO& change, bool isSendingMessage,
                                       ResourceOriginPtr origin = {}) = 0;
    virtual void OpenBuyMissingResources(const std::vector<ResourceVO>& costs,
                                         Engine::Callback<const ResourceVO&> onSuccess, Engine::Callback<> onFail) = 0;
    /// Only asks the server, whose push then changes the model.
    virtual void DisposeResources(const ResourceVO& resource, int amountToDispose) = 0;
};

} // namespace Zavrinto::Game
