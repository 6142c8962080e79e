/*
 * Derives the limits of the camera over one quarter from its layout, its centre and the settings
 * for its size. World positions are projected onto the ground's diagonal, and the results go into
 * the fields inherited from the camera boundary.
 */
#include "game/world/camera/QuarterCameraBoundary.h"

#include "game/world/layout/CityGroupViewConfiguration.h"
#include <algorithm>
#include <numbers>

namespace Zavrinto::Game {

using namespace Engine;

namespace {

/// How far a point lies along the ground's diagonal, which runs across the screen.
float AlongDiagonal(Vector3 point)
{
    // The point (3, 0, 1) gives 4 / 1.414, about 2.83; height plays no part.
    return (point.x + point.z) / std::numbers::sqrt2_v<float>;
}

// Gives 0 when the layout is empty or its first cell is unknown, which leaves the limit at the
// full half span.
float FirstCellDiagonal(const CityGroupViewConfiguration& layout)
{
    const CityGroupCell* cell =
        layout.Entities.empty() ? nullptr : layout.cityGroupSize->GetCell(layout.Entities.front().Cell);
    return cell ? glm::length(cell->FocusViewSize) : 0;
}

} // namespace

bool QuarterCameraBoundary::UpdateQuarterBoundary(Vector3 quarterCenter, const CityGroupViewConfiguration& layout)
{
    const auto settings = GetQuarterBoundsSettings(layout.cityGroupSize->Size);
    if (!settings)
        return false;

    // Seen along a diagonal, any rectangle is as deep as it is wide.
    const float halfSpan = AlongDiagonal(layout.GetLocalCenter(CityGroupMode::Focus));
    // A local centre of (4, 0, 4) gives 8 / 1.414, about 5.66. With a cell diagonal of 4, x at
    // minimum zoom becomes 3.66.
    boundaryMaxZoom.x = halfSpan;
    boundaryMaxZoom.z = halfSpan;
    boundaryMinZoom.x = halfSpan - FirstCellDiagonal(layout) / 2;
    boundaryMinZoom.z = 0;
    offsetMaxZoom.x = offsetMinZoom.x = AlongDiagonal(quarterCenter);
    offsetMaxZoom.z = offsetMinZoom.z = settings->OffsetZ;
    _fovMin = settings->FovMin;
    return true;
}

std::optional<QuarterBoundsSettings> QuarterCameraBoundary::GetQuarterBoundsSettings(QuarterSize size) const
{
    // With no settings at all, defaults of 0 are used and the update still succeeds.
    if (quarterBoundsSettings.empty())
        return QuarterBoundsSettings{.Size = size};
    const auto found = std::ranges::find(quarterBoundsSettings, size, &QuarterBoundsSettings::Size);
    return found == quarterBoundsSettings.end() ? std::nullopt : std::optional(*found);
}

} // namespace Zavrinto::Game
