#pragma once

#include "engine/assets/Assets.h"

namespace Zavrinto::Content {

/// The side of the square that a building, a structure, a construction site or a ground plane stands in. Their
/// templates have their origin at its centre, on the ground.
inline constexpr float PlotSize = 18;

/// Registered for the layouts to place. Each is centred on its origin and fits a square of 12.
enum class Decoration {
    Grove,
    Pines,
    Orchard,
    Palms,
    Garden,
    Fountain,
    Pond,
    Playground,
    Market,
    Cottage,
    Townhouse,
    Windmill,
    Beach
};

namespace WorldArt {

/// Scaffolding and a turning crane.
Engine::AssetReference ConstructionSite();
/// Pegs and a stack of planks: where a structure can be bought.
Engine::AssetReference StructureSite();
/// Likewise with buoys, for those on the water.
Engine::AssetReference WaterSite();
/// The paving under a building. Its top is just above its origin, and its edge reaches 0.3 below.
Engine::AssetReference GroundPlane();
Engine::AssetReference Of(Decoration decoration);

} // namespace WorldArt

/// Registers those, and the graphics of buildings and structures. Also the two empty plots that the view
/// factories fall back on, which are 54 wide and have their origin at a corner.
void RegisterWorldArt();

} // namespace Zavrinto::Content
