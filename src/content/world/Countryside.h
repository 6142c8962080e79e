#pragma once

#include "content/kit/Pen.h"

namespace Engine {
class SceneObject;
}

namespace Zavrinto::Content::Countryside {

/// What a piece of land outside the town is used for.
enum class Land { Woods, Pinewood, Farm, Orchard, Pasture, Lakeside };

/// Mixed so that neighbours on a grid seldom look alike.
Land LandAt(Engine::Vector2Int cell);

/// A child that fills `area`, leaving room for streets along its edges. Pieces of one kind and size share a mesh.
Engine::SceneObject& AddLand(Engine::SceneObject& parent, const Engine::Rect& area, Land land);

/// A child of plain colour under everything else, so that no view ends in a void.
void AddBackdrop(Engine::SceneObject& parent, const Engine::Rect& area, Engine::Color color);

} // namespace Zavrinto::Content::Countryside
