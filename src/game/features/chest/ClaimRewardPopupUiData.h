/*
 * Carries the rewards to the claim popup, which closes itself when they are unset.
 */
#pragma once

#include "game/features/resources/ResourceChangesVO.h"
#include "zavcore/ui/IUiData.h"

namespace Zavrinto::Game {

struct ClaimRewardPopupUiData : Core::IUiData {
    std::optional<Game::ResourceChangesVO> ResourceChangesVO;
};

} // namespace Zavrinto::Game
