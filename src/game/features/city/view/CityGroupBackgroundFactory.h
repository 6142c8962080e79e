#pragma once

#include "engine/container/Inject.h"
#include "engine/core/Callback.h"
#include "engine/routines/Routine.h"
#include "game/design/DesignFwd.h"
#include "game/world/layout/QuarterSize.h"
#include <string>

namespace Engine {
class SceneObject;
}

namespace Zavrinto::Game {

class CityGroupViewSettingsCatalogue;

/// Loads the surroundings of a quarter. The main context owns it.
class CityGroupBackgroundFactory final : public Engine::Owner {
public:
    /// The instance arrives at the scene's root; a failure is logged, and calls nothing.
    Engine::Routine CreateCityGroupBackground(std::string definitionId, QuarterCategoryEnumDTO category, int level,
                                              QuarterSize size, Engine::Callback<Engine::SceneObject&> onCreated);

private:
    Engine::Inject<CityGroupViewSettingsCatalogue> _cityGroupViewSettingsCatalogue;
};

} // namespace Zavrinto::Game
