#pragma once

#include "engine/core/Callback.h"
#include "game/features/resources/ResourceVO.h"
#include "zavcore/ui/IUiData.h"

#include <vector>

namespace Zavrinto::Game {

struct BuyMissingResourcesPopupUiData final : Core::IUiData {
    BuyMissingResourcesPopupUiData(std::vector<ResourceVO> missingResources,
                                   Engine::Callback<const ResourceVO&> onSuccess, Engine::Callback<> onCancel)
        : MissingResources(std::move(missingResources)),
          OnSuccessAction(std::move(onSuccess)),
          OnCancelAction(std::move(onCancel))
    {}

    std::vector<ResourceVO> MissingResources;
    /// Gets the premium price.
    Engine::Callback<const ResourceVO&> OnSuccessAction;
    Engine::Callback<> OnCancelAction;
};

} // namespace Zavrinto::Game
