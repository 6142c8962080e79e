#pragma once

#include "game/design/DesignFwd.h"

namespace Zavrinto::Game {

class ResourceItemView;

/// Shows the influence that finishing this prestige level gives, or hides the view when it gives none.
void ShowConstructionReward(ResourceItemView& view, const QuarterPrestigeDefinition& prestige);

} // namespace Zavrinto::Game
