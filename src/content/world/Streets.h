#pragma once

#include "content/kit/Pen.h"

namespace Zavrinto::Content {

/// A straight street between the middles of two junctions, on the ground's x and z.
struct Street {
    Engine::Vector2 From;
    Engine::Vector2 To;

    bool operator==(const Street&) const = default;
};

/// Streets, and the blocks between them. A block's rectangle reaches to the middle of its streets.
namespace Streets {

inline constexpr float PavementWidth = 2;
/// From a block's rectangle to its lawn.
inline constexpr float BlockMargin = 6;

// Streets and buildings stand at height 0, so what lies under them is lower.
inline constexpr float PlotHeight = -Pen::Layer;
inline constexpr float LawnHeight = -2 * Pen::Layer;
inline constexpr float CountryHeight = -4 * Pen::Layer;

/// Adds those of the block's four streets that the network lacks, and gives them.
std::vector<Street> AddAround(const Engine::Rect& block, std::vector<Street>& network);
/// With a junction at both ends of each.
void Draw(Pen pen, const std::vector<Street>& streets);
/// Pavements around a lawn, centred on the pen.
void DrawBlock(Pen pen, Engine::Vector2 size);

} // namespace Streets

/// A place on the ground, in space.
inline Engine::Vector3 OnGround(Engine::Vector2 place, float height = 0)
{
    return {place.x, height, place.y};
}

} // namespace Zavrinto::Content
