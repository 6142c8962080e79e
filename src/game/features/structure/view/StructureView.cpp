/*
 * Starts the construction animation of a structure and fits its collider to a footprint.
 */
#include "game/features/structure/view/StructureView.h"

#include "engine/animation/Animator.h"
#include "engine/physics/BoxCollider.h"

namespace Zavrinto::Game {

void StructureView::PlayConstructionDropAnimation()
{
    animator->SetTrigger("Construct");
}

void StructureView::SetStructureColliderDimensions(Engine::Vector2 size)
{
    // The footprint's y becomes the depth and the height stays: {2, 3} on a height of 5 gives {2,
    // 5, 3}.
    structureCollider->size = {size.x, structureCollider->size.y, size.y};
}

} // namespace Zavrinto::Game
