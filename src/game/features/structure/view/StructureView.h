/*
 * Ties a structure in the scene to its property and slot, and gives access to its root, animator
 * and collider.
 */
#pragma once

#include "engine/scene/SceneObject.h"
#include "game/design/DesignFwd.h"
#include "game/features/FeaturesFwd.h"

namespace Engine {
class Animator;
class BoxCollider;
} // namespace Engine

namespace Zavrinto::Game {

/// A structure on a property. Its graphic arrives some frames after the view.
class StructureView final : public Engine::Component {
public:
    Engine::Handle<Engine::SceneObject> structureRoot;
    Engine::Handle<Engine::Animator> animator;
    Engine::Handle<Engine::BoxCollider> structureCollider;

    BuildingSlotEnum Slot() const { return _slot; }
    void SetSlot(BuildingSlotEnum slot) { _slot = slot; }
    // Returns a reference to the view's own pointer; copy it to keep the property beyond the life
    // of the view.
    const PropertyPtr& Property() const { return _property; }
    void SetProperty(PropertyPtr property) { _property = std::move(property); }

    Engine::SceneObject& StructureRoot() const { return *structureRoot; }
    void PlayConstructionDropAnimation();
    void SetStructureColliderDimensions(Engine::Vector2 size);
    // Destroys the whole scene object, not just this component.
    void Destroy() { Object().Destroy(); }

private:
    // Zero until SetSlot has run, so it tells nothing about the structure before then.
    BuildingSlotEnum _slot{};
    PropertyPtr _property;
};

} // namespace Zavrinto::Game
