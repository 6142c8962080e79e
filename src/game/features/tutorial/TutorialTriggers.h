#pragma once

#include "game/features/tutorial/TutorialKeys.h"

namespace Zavrinto::Game {

/// Whether the state of the game calls for this tutorial, finished or not.
bool IsTutorialTriggered(TutorialKeys key);

} // namespace Zavrinto::Game
