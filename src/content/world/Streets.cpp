/*
 * Builds a street network out of block rectangles and draws the streets and the blocks between
 * them. AddAround gathers streets block by block, leaving out those that a neighbour has already
 * brought, and Draw takes such a list. DrawBlock fills the space that the streets enclose.
 */
#include "content/world/Streets.h"

#include "content/meshes/Scenery.h"
#include <algorithm>

namespace Zavrinto::Content::Streets {

using namespace Engine;

std::vector<Street> AddAround(const Rect& block, std::vector<Street>& network)
{
    const Vector2 left = block.Min();
    const Vector2 right = block.Max();
    const Vector2 top(left.x, right.y);
    const Vector2 bottom(right.x, left.y);
    // Each street runs from the lower to the higher coordinate. A street shared by two blocks
    // therefore comes out the same from both, and the second block does not add it again.
    std::vector<Street> added{{left, bottom}, {top, right}, {left, top}, {bottom, right}};
    std::erase_if(added, [&](const Street& street) { return std::ranges::count(network, street) > 0; });
    network.insert(network.end(), added.begin(), added.end());
    return added;
}

void Draw(Pen pen, const std::vector<Street>& streets)
{
    constexpr float CrossingInset = 2.25f;
    for (const Street& street : streets) {
        const bool alongX = street.From.y == street.To.y;
        // Half a road's width is left free at each end for the junction.
        const float length = glm::distance(street.From, street.To) - Scenery::RoadWidth;
        const Pen middle = pen.At(OnGround((street.From + street.To) / 2.0f)).Turned(alongX ? 90 : 0);
        Scenery::Road(middle, length);
        if (alongX)
            Scenery::ZebraCrossing(middle.At(0, 0, CrossingInset - length / 2));
        Scenery::Junction(pen.At(OnGround(street.From)));
        Scenery::Junction(pen.At(OnGround(street.To)));
    }
}

void DrawBlock(Pen pen, Vector2 size)
{
    // A block of 36 by 36 gets a lawn of 24 and an outer edge of 28, with strips centred 13 from
    // the middle. The side strips are only as long as the lawn, so they do not overlap the others
    // at the corners.
    const Vector2 lawn = size - 2 * BlockMargin;
    const Vector2 outer = lawn + 2 * PavementWidth;
    for (const float side : {-0.5f, 0.5f}) {
        Scenery::Pavement(pen.At(0, 0, side * (lawn.y + PavementWidth)), {outer.x, PavementWidth});
        Scenery::Pavement(pen.At(side * (lawn.x + PavementWidth), 0), {PavementWidth, lawn.y});
    }
    pen.At(0, LawnHeight).Floor(outer.x, outer.y, Palette::Lawn);
}

} // namespace Zavrinto::Content::Streets
