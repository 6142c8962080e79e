/*
 * Keeps the animators and particle systems of a building's graphic in step with one character
 * status. The status and the components can arrive in either order: both setters store their part
 * and then apply the status to whatever components are known.
 */
#include "game/features/building/view/BuildingView.h"

#include "engine/animation/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/ParticleSystem.h"

namespace Zavrinto::Game {

using namespace Engine;

namespace {

constexpr AnimatorId Construct = "Construct";
/// By CharacterAnimationStatus.
constexpr AnimatorId CharacterAnimationStates[] = {"hidden", "idle", "work"};

} // namespace

void BuildingView::PlayConstructionDropAnimation()
{
    animator->SetTrigger(Construct);
}

void BuildingView::SetAnimatedComponents(const std::vector<Animator*>& animators,
                                         const std::vector<ParticleSystem*>& particleSystems)
{
    _characterAnimators.assign(animators.begin(), animators.end());
    _particleSystems.assign(particleSystems.begin(), particleSystems.end());
    // The status may have been set before the graphic arrived, so the new components have to catch
    // up with it.
    UpdateAnimatedComponents();
}

void BuildingView::SetCharacterStatus(CharacterAnimationStatus status)
{
    _characterStatus = status;
    UpdateAnimatedComponents();
}

void BuildingView::UpdateAnimatedComponents()
{
    const AnimatorId state = CharacterAnimationStates[static_cast<int>(_characterStatus)];
    for (const auto& character : _characterAnimators) {
        // An animator that has just the "work" state is thus switched off in Hidden and Idle and
        // comes on in Work. The object is activated before Play, since an inactive animator cannot
        // play.
        const bool shows = character->HasState(state);
        character->Object().SetActive(shows);
        if (shows)
            character->Play(state);
    }

    const bool working = _characterStatus == CharacterAnimationStatus::Work;
    for (const auto& particles : _particleSystems) {
        // Every upgrade refreshes the quarter, and must not cut off the smoke that is already rising.
        const bool starts = working && !particles->Object().IsActiveSelf();
        particles->Object().SetActive(working);
        if (starts) {
            // Drops particles left from the last time it was active, so the smoke starts afresh.
            particles->Clear();
            particles->Play();
        }
    }
}

void BuildingView::SetBuildingColliderDimensions(Vector2 size)
{
    // The size is a footprint on the ground: its y becomes the depth z, and the collider keeps its
    // height.
    buildingCollider->size = {size.x, buildingCollider->size.y, size.y};
}

} // namespace Zavrinto::Game
