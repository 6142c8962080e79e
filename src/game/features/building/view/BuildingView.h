#pragma once

#include "engine/scene/SceneObject.h"

namespace Engine {
class Animator;
class BoxCollider;
class ParticleSystem;
} // namespace Engine

namespace Zavrinto::Game {

/// A building in a quarter. Its graphic arrives some frames after the view.
class BuildingView final : public Engine::Component {
public:
    /// An animator in the graphic shows only while it has the state "hidden", "idle" or "work" that goes with this.
    enum class CharacterAnimationStatus { Hidden, Idle, Work };

    Engine::Handle<Engine::SceneObject> buildingRoot;
    Engine::Handle<Engine::Animator> animator;
    Engine::Handle<Engine::BoxCollider> buildingCollider;

    Engine::SceneObject& BuildingRoot() const { return *buildingRoot; }
    void PlayConstructionDropAnimation();
    void SetAnimatedComponents(const std::vector<Engine::Animator*>& animators,
                               const std::vector<Engine::ParticleSystem*>& particleSystems);
    CharacterAnimationStatus GetCharacterStatus() const { return _characterStatus; }
    void SetCharacterStatus(CharacterAnimationStatus status);
    void UpdateAnimatedComponents();
    void SetBuildingColliderDimensions(Engine::Vector2 size);

private:
    std::vector<Engine::Handle<Engine::Animator>> _characterAnimators;
    std::vector<Engine::Handle<Engine::ParticleSystem>> _particleSystems;
    CharacterAnimationStatus _characterStatus = CharacterAnimationStatus::Hidden;
};

} // namespace Zavrinto::Game
