#pragma once

#include "engine/container/Inject.h"
#include "engine/routines/Routine.h"
#include "game/world/layout/CityGroupViewConfiguration.h"

namespace Zavrinto::Game {

class CityGroupViewSettingsCatalogue;

/// Loads the layouts during boot. The main context owns it.
class CityGroupViewConfigurationFactory final : public Engine::Owner {
public:
    Engine::Routine Initialize();

    /// Null until Initialize has ended, and after a failed load.
    const Game::CityGroupViewsConfiguration* CityGroupViewsConfiguration() const { return _configuration.get(); }
    /// Null then too, and for an unknown id.
    const CityGroupViewConfiguration* GetViewConfiguration(std::string_view definitionId) const;

private:
    Engine::Inject<CityGroupViewSettingsCatalogue> _catalogue;
    std::shared_ptr<const Game::CityGroupViewsConfiguration> _configuration;
};

} // namespace Zavrinto::Game
