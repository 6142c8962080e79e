#pragma once

#include <string_view>

namespace Zavrinto::Game {
struct CityGroupViewConfiguration;
}

namespace Zavrinto::Content {

/// Registers a layout for each quarter and property of the TownPlan, their empty plots, and the catalogue that leads to
/// them and to the backgrounds.
void RegisterLayouts();

/// Throws for an id that is not in the plan.
const Game::CityGroupViewConfiguration& LayoutOf(std::string_view definitionId);

} // namespace Zavrinto::Content
