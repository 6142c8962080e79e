#pragma once

#include "engine/core/Handle.h"
#include "engine/math/Geometry.h"

#include <optional>

namespace Engine {
class SceneObject;
}

namespace Zavrinto::Game {

enum class LootFeedbackPositionSource { World, UI };

enum class CollectionType { FlyResourceToHud, BurstParticle };

/// Where a flight starts or ends.
class LootFeedbackPosition {
public:
    /// Follows the object while it lives, and then falls back to where it is now. It may be null.
    LootFeedbackPosition(LootFeedbackPositionSource source, Engine::SceneObject* transform,
                         std::optional<Engine::Vector2> sizeDelta = {},
                         Game::CollectionType collectionType = Game::CollectionType::FlyResourceToHud);
    LootFeedbackPosition(LootFeedbackPositionSource source, Engine::Vector3 position,
                         std::optional<Engine::Vector2> sizeDelta = {},
                         Game::CollectionType collectionType = Game::CollectionType::FlyResourceToHud);

    bool HasPosition() const { return _fallbackPosition.has_value(); }
    std::optional<Engine::Vector3> GetPosition() const;

    LootFeedbackPositionSource Source;
    /// The size of the item at this point.
    std::optional<Engine::Vector2> SizeDelta;
    Game::CollectionType CollectionType;

private:
    Engine::Handle<Engine::SceneObject> _fallbackTransform;
    std::optional<Engine::Vector3> _fallbackPosition;
};

} // namespace Zavrinto::Game
