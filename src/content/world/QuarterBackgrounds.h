#pragma once

#include "game/assets/CityGroupViewSettingsCatalogue.h"

namespace Zavrinto::Content {

/// Registers the streets, neighbours and countryside around a quarter, for each size and category, and lists them.
std::vector<Game::CityEntityBackgroundTemplateReference> RegisterQuarterBackgrounds();

} // namespace Zavrinto::Content
