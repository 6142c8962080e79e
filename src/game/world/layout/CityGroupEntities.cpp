/*
 * Sets decorations into the scene with the rotation for the chosen mode, and describes entries as
 * text, with rotations turned into degrees for both.
 */
#include "game/world/layout/CityGroupEntities.h"

#include <fmt/format.h>
#include <stdexcept>

namespace Zavrinto::Game {

using namespace Engine;
using DecorationEntityEntryHelper::ToEuler;

namespace {

std::string Describe(EntityCellId cell)
{
    // Relies on the enumeration listing the B cells first and having no gaps: D3 has index 11 and
    // D1 has 9, which gives 11 - 9 + 1 = 3.
    const int index = static_cast<int>(cell);
    const int firstDecoration = static_cast<int>(EntityCellId::D1);
    return index < firstDecoration ? fmt::format("B{}", index + 1) : fmt::format("D{}", index - firstDecoration + 1);
}

std::string Describe(Vector3 offset)
{
    return fmt::format("({:.2f}, {:.2f}, {:.2f})", offset.x, offset.y, offset.z);
}

} // namespace

void DecorationEntry::Place(SceneObject& decoration, SceneObject& parent, Vector3 localPosition,
                            CityGroupMode mode) const
{
    decoration.SetParent(&parent);
    // The entry's own offsets are not added here, so the caller has to include them in the
    // position.
    decoration.SetLocalPosition(localPosition);
    decoration.SetLocalRotation(Euler(0, ToEuler(mode == CityGroupMode::City ? RotationCity : RotationQuarter), 0));
}

std::string DecorationEntry::ToString() const
{
    // Names the entity by its city asset alone, and throws as ToEuler does for an invalid
    // rotation.
    return fmt::format(
        "Cell: {}, Entity: {}, RotationCity: D{}, OffsetCity: {}, RotationQuarter: D{}, OffsetQuarter: {}",
        Describe(Cell), Entity.CityAsset.Address, ToEuler(RotationCity), Describe(OffsetCity), ToEuler(RotationQuarter),
        Describe(OffsetQuarter));
}

float DecorationEntityEntryHelper::ToEuler(QuarterDecorationRotation rotation)
{
    switch (rotation) {
    case QuarterDecorationRotation::D0: return 0;
    case QuarterDecorationRotation::D90: return 90;
    case QuarterDecorationRotation::D180: return 180;
    case QuarterDecorationRotation::D270: return 270;
    }
    throw std::out_of_range("rotation");
}

} // namespace Zavrinto::Game
