/*
 * Gives a flight's start or end as a live object, a fixed point or neither.
 */
#include "game/features/loot/LootFeedbackPosition.h"

#include "engine/scene/SceneObject.h"

namespace Zavrinto::Game {

using namespace Engine;

LootFeedbackPosition::LootFeedbackPosition(LootFeedbackPositionSource source, SceneObject* transform,
                                           std::optional<Vector2> sizeDelta, Game::CollectionType collectionType)
    : Source(source), SizeDelta(sizeDelta), CollectionType(collectionType), _fallbackTransform(transform)
{
    // Remembered now, because a destroyed object can no longer be asked. A null object leaves the
    // position empty.
    if (transform)
        _fallbackPosition = transform->Position();
}

LootFeedbackPosition::LootFeedbackPosition(LootFeedbackPositionSource source, Vector3 position,
                                           std::optional<Vector2> sizeDelta, Game::CollectionType collectionType)
    : Source(source), SizeDelta(sizeDelta), CollectionType(collectionType), _fallbackPosition(position)
{}

std::optional<Vector3> LootFeedbackPosition::GetPosition() const
{
    // An object created at x = 1 and moved to x = 5 gives 5 while it lives and 1 afterwards, not
    // its last place.
    if (_fallbackTransform)
        return _fallbackTransform->Position();
    return _fallbackPosition;
}

} // namespace Zavrinto::Game
