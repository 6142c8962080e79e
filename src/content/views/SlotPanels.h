#pragma once

#include "content/theme/Element.h"

namespace Zavrinto::Game {
class BuildingProductionPresenter;
}

namespace Zavrinto::Content {

// The three panels of a building slot. Each is a point that the selected-quarter screen moves; quest hints and
// tutorials find their buttons by path.

/// Around the middle of an empty plot.
Element BuildPanel();
/// Hangs from the plot's left corner, with the collect and manager buttons above it.
Element ProductionPanel();
/// At the plot's far corner: the manager's appearances, during which the buttons of `production` make way.
Element ManagerAnimationPanel(Game::BuildingProductionPresenter& production);

} // namespace Zavrinto::Content
