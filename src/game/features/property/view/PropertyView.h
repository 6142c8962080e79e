#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/SceneObject.h"
#include "game/design/DesignFwd.h"
#include "game/features/FeaturesFwd.h"

namespace Zavrinto::Game {

class StructureView;
struct DecorationEntry;

/// Holds all that is drawn for a property, whose corner is its origin: the empty plot, until the first structure or
/// decoration takes its place.
class PropertyView final : public Engine::Component {
public:
    Engine::Handle<Engine::SceneObject> rootContainer;
    Engine::Handle<Engine::BoxCollider> propertyCollider;

    /// Null for a property that the player doesn't own.
    const PropertyPtr& PropertyVO() const { return _property; }
    void SetPropertyVO(PropertyPtr property) { _property = std::move(property); }
    const Game::PropertyDefinition* PropertyDefinition() const { return _definition; }
    /// Only a property that is still for sale takes taps.
    void UpdatePropertyVO(PropertyPtr property, const Game::PropertyDefinition& definition);

    void SetPropertyColliderDimensions(Engine::Vector2 size);
    void SetPropertyGraphic(Engine::SceneObject& graphic);
    void DestroyPropertyGraphics();
    void AddStructureView(StructureView& view, BuildingSlotEnum slot);
    /// Throws std::invalid_argument when that entry has one already.
    void AddDecoration(const DecorationEntry& entry, Engine::SceneObject& decoration);
    /// These give null for what is not there.
    StructureView* GetStructureView(BuildingSlotEnum slot) const;
    Engine::SceneObject* GetDecoration(const DecorationEntry& entry) const;

private:
    Engine::Handle<Engine::SceneObject> _propertyGraphic;
    Engine::OrderedMap<BuildingSlotEnum, Engine::Handle<StructureView>> _structureViews;
    Engine::OrderedMap<const DecorationEntry*, Engine::Handle<Engine::SceneObject>> _decorations;
    PropertyPtr _property;
    const Game::PropertyDefinition* _definition = nullptr;
};

} // namespace Zavrinto::Game
