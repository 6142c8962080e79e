#pragma once

#include "content/kit/Pen.h"

/// Plots on which nothing stands yet, and the paving of those on which something does.
namespace Zavrinto::Content::Sites {

void ConstructionSite(Pen pen);
/// The crane's turning top, which belongs at CranePivot.
void CraneJib(Pen pen);
inline constexpr Engine::Vector3 CranePivot{-5.4f, 12, 5.4f};
void StakedPlot(Pen pen);
void Buoys(Pen pen);
void Forecourt(Pen pen);

} // namespace Zavrinto::Content::Sites
