/*
 * Loads the asset with the layouts in a routine and then answers lookups from it. The layouts
 * handed out point into that asset, which the shared pointer here keeps alive.
 */
#include "game/world/layout/CityGroupViewConfigurationFactory.h"

#include "game/assets/CityGroupViewSettingsCatalogue.h"

namespace Zavrinto::Game {

using namespace Engine;

Routine CityGroupViewConfigurationFactory::Initialize()
{
    const std::string& address = _catalogue->CityGroupViewConfigurations.Address;
    const auto load = Assets::Instance().LoadAsync<Game::CityGroupViewsConfiguration>(address);
    // The routine waits here, so the result is read only after it resumes.
    co_yield load;
    _configuration = load->Result;
}

const CityGroupViewConfiguration*
CityGroupViewConfigurationFactory::GetViewConfiguration(std::string_view definitionId) const
{
    return _configuration ? _configuration->GetViewConfiguration(definitionId) : nullptr;
}

} // namespace Zavrinto::Game
