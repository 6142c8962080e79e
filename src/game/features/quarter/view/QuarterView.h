#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/SceneObject.h"
#include "game/design/DesignFwd.h"
#include "game/features/FeaturesFwd.h"

namespace Zavrinto::Game {

class BuildingView;
struct AbstractEntity;
struct DecorationEntry;

/// Holds all that is drawn for a quarter, whose corner is its origin. A slot shows a building, a placeholder or a
/// construction site, and adding one destroys the others. The empty plot shows only while there is nothing else.
class QuarterView final : public Engine::Component {
public:
    Engine::Handle<Engine::SceneObject> buildingContainer;
    Engine::Handle<Engine::SceneObject> upgradeNotificationContainer;
    Engine::Handle<Engine::BoxCollider> quarterCollider;

    /// Null for a quarter that the player doesn't own.
    const QuarterPtr& QuarterVO() const { return _quarter; }
    void SetQuarterVO(QuarterPtr quarter) { _quarter = std::move(quarter); }
    const Game::QuarterDefinition* QuarterDefinition() const { return _definition; }
    void UpdateQuarterVO(QuarterPtr quarter, const Game::QuarterDefinition& definition);

    /// These give null for what is not there.
    BuildingView* GetBuildingView(BuildingSlotEnum slot) const;
    BuildingView* GetPrestigePlaceholderBuildingViews(BuildingSlotEnum slot) const;
    Engine::SceneObject* GetConstructionSite(BuildingSlotEnum slot) const;
    Engine::SceneObject* GetDecoration(const DecorationEntry& entry) const;

    void AddBuildingView(BuildingView& view, BuildingSlotEnum slot);
    /// These throw std::invalid_argument when there is one already.
    void AddPrestigePlaceholderBuilding(BuildingView& view, BuildingSlotEnum slot);
    void AddConstructionSite(const AbstractEntity& entity, Engine::SceneObject& site);
    void AddDecoration(const DecorationEntry& entry, Engine::SceneObject& decoration);

    /// Shows the empty plot, and nothing else.
    void SetQuarterGraphic(Engine::SceneObject& graphic);
    void DestroyQuarterGraphics();
    void SetQuarterColliderDimensions(Engine::Vector2 size);
    void RefreshQuarterUpgradeNotificationAnchor();

private:
    void DestroyQuarterGraphic();

    Engine::Handle<Engine::SceneObject> _quarterGraphic;
    Engine::OrderedMap<BuildingSlotEnum, Engine::Handle<BuildingView>> _buildingViews;
    Engine::OrderedMap<BuildingSlotEnum, Engine::Handle<BuildingView>> _prestigePlaceholderBuildingViews;
    Engine::OrderedMap<const DecorationEntry*, Engine::Handle<Engine::SceneObject>> _decorations;
    Engine::OrderedMap<BuildingSlotEnum, Engine::Handle<Engine::SceneObject>> _constructionSites;
    QuarterPtr _quarter;
    const Game::QuarterDefinition* _definition = nullptr;
};

} // namespace Zavrinto::Game
