#pragma once

#include "content/kit/Pen.h"

/// What the player builds on a property. The pier and the boats bring no water with them.
namespace Zavrinto::Content::Structures {

void Villa(Pen pen);
void FencedGarden(Pen pen);
void Garage(Pen pen);
void ParkedConvertible(Pen pen);
void SwimmingPool(Pen pen);

void BeachLounge(Pen pen);
void VolleyballCourt(Pen pen);
/// Along z, with the land at +z.
void Pier(Pen pen);
void BananaBoat(Pen pen);
void WaterScooter(Pen pen);
void FerrisWheelStand(Pen pen);
/// Around its hub, which belongs at FerrisWheelHub.
void FerrisWheel(Pen pen);
inline constexpr Engine::Vector3 FerrisWheelHub{0, 10, 0};

} // namespace Zavrinto::Content::Structures
