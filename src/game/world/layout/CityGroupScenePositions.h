#pragma once

#include "engine/scene/SceneObject.h"

namespace Zavrinto::Game {

struct CityGroupViewConfiguration;

/// Where the quarter scene puts the quarter and its surroundings. Part of that scene.
class CityGroupScenePositions final : public Engine::Component {
public:
    Engine::Handle<Engine::SceneObject> cityGroupContainer;
    Engine::Handle<Engine::SceneObject> cityGroupBackgroundContainer;
    /// The layout that a new player starts in.
    const CityGroupViewConfiguration* initialQuarterViewConfiguration = nullptr;

    Engine::SceneObject& CityGroupContainer() const { return *cityGroupContainer; }
    Engine::SceneObject& CityGroupBackgroundContainer() const { return *cityGroupBackgroundContainer; }
    const CityGroupViewConfiguration* InitialQuarterViewConfiguration() const
    {
        return initialQuarterViewConfiguration;
    }
};

} // namespace Zavrinto::Game
