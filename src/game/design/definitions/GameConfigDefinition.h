#pragma once

#include "game/design/GameDefinition.h"
#include "game/features/resources/ResourceChangesVO.h"

namespace Zavrinto::Game {

/// The settings of the whole game.
struct GameConfigDefinition : GameDefinition {
    int PrestigeUnlockLevel = 0;
    /// The absence, in seconds, after which a quarter greets the player with what it earned.
    int QuarterWelcomeBackPopupTimeout = 0;
    ResourceChangesVO SurveyReward;
};

} // namespace Zavrinto::Game
