#pragma once

#include "engine/scene/SceneObject.h"
#include "game/design/DesignFwd.h"

namespace Zavrinto::Game {

struct CityGroupViewConfiguration;

/// Marks the corner of a city group on the city map.
class AbstractPlaceholder : public Engine::Component {
public:
    const CityGroupViewConfiguration* viewConfiguration = nullptr;
    /// The wild ground that shows until the player owns the quarter.
    Engine::Handle<Engine::SceneObject> terrainObject;

    const CityGroupViewConfiguration* ViewConfiguration() const { return viewConfiguration; }
    Engine::SceneObject* TerrainObject() const { return terrainObject; }
};

class QuarterPlaceholder final : public AbstractPlaceholder {
public:
    /// Logs an error and gives null when the design data has no such quarter.
    const Game::QuarterDefinition* QuarterDefinition() const;
};

class PropertyPlaceholder final : public AbstractPlaceholder {
public:
    /// Logs an error and gives null when the design data has no such property.
    const Game::PropertyDefinition* PropertyDefinition() const;
};

} // namespace Zavrinto::Game
