/*
 * Input for the popup that ResourceService::OpenBuyMissingResources opens, with one callback for
 * each outcome.
 */
#pragma once

#include "engine/core/Callback.h"
#include "game/features/resources/ResourceVO.h"
#include "zavcore/ui/IUiData.h"

#include <vector>

namespace Zavrinto::Game {

struct BuyMissingResourcesPopupUiData : Core::IUiData {
    // Holds only the uncovered part of each cost, as a positive amount.
    std::vector<ResourceVO> MissingResources;
    /// Gets the premium price.
    Engine::Callback<const ResourceVO&> OnSuccessAction;
    Engine::Callback<> OnCancelAction;
};

} // namespace Zavrinto::Game
