#pragma once

#include "modules/helpers/ComponentWithMessageHub.h"

namespace Zavrinto::Game {

class CityGroupBackgroundFactory;
class CityGroupScenePositions;
class CityGroupViewConfigurationFactory;

/// Puts the surroundings around the selected quarter, once for each quarter scene, whose context owns it.
class CityGroupBackgroundPresenter final : public Modules::ComponentWithMessageHub, public Engine::IInitializable {
public:
    void Initialize() override;

private:
    void OnBackgroundCreated(Engine::SceneObject& background);

    Engine::Inject<CityGroupBackgroundFactory> _cityGroupBackgroundFactory;
    Engine::Inject<CityGroupScenePositions> _cityGroupScenePositions;
    Engine::Inject<CityGroupViewConfigurationFactory> _cityGroupViewConfigurationFactory;
};

} // namespace Zavrinto::Game
