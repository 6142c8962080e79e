/*
 * Keeps the objects drawn for a quarter in maps by slot or decoration, and destroys what a new one
 * displaces. Each Add method first removes the empty plot's graphic, then the slot's other kinds,
 * and then records the new object. The upgrade badge may hang inside the plot's graphic, so it is
 * moved out before that graphic goes.
 */
#include "game/features/quarter/view/QuarterView.h"

#include "game/features/building/view/BuildingView.h"
#include "game/features/quarter/QuarterVO.h"
#include "game/features/quarter/view/QuarterUpgradeNotificationAnchorComponent.h"
#include "game/world/layout/CityGroupEntities.h"

namespace Zavrinto::Game {

using namespace Engine;

namespace {

void Destroy(SceneObject* object)
{
    if (object)
        object->Destroy();
}

void Destroy(const BuildingView* view)
{
    // Destroys the whole scene object that carries the view, not just the component.
    if (view)
        view->Object().Destroy();
}

void DestroySlot(auto& objects, BuildingSlotEnum slot)
{
    // A slot without an entry gives null, so clearing an empty slot does nothing.
    Destroy(objects.ValueOr(slot).Get());
    objects.erase(slot);
}

void DestroyAll(auto& objects)
{
    for (const auto& [key, object] : objects)
        Destroy(object.Get());
    objects.clear();
}

void AddNew(auto& objects, auto key, auto* object)
{
    // On a duplicate, try_emplace leaves the existing entry in place, and the exception reports
    // it.
    if (!objects.try_emplace(key, object).second)
        throw std::invalid_argument("The quarter already shows such an object there.");
}

} // namespace

void QuarterView::UpdateQuarterVO(QuarterPtr quarter, const Game::QuarterDefinition& definition)
{
    _quarter = std::move(quarter);
    // Held by address, so the definition must outlive its use by this view.
    _definition = &definition;
}

BuildingView* QuarterView::GetBuildingView(BuildingSlotEnum slot) const
{
    return _buildingViews.ValueOr(slot);
}

BuildingView* QuarterView::GetPrestigePlaceholderBuildingViews(BuildingSlotEnum slot) const
{
    return _prestigePlaceholderBuildingViews.ValueOr(slot);
}

SceneObject* QuarterView::GetConstructionSite(BuildingSlotEnum slot) const
{
    return _constructionSites.ValueOr(slot);
}

SceneObject* QuarterView::GetDecoration(const DecorationEntry& entry) const
{
    // Decorations are keyed by the entry's address: an equal copy of the entry finds nothing.
    return _decorations.ValueOr(&entry);
}

void QuarterView::AddBuildingView(BuildingView& view, BuildingSlotEnum slot)
{
    DestroyQuarterGraphic();
    DestroySlot(_constructionSites, slot);
    DestroySlot(_prestigePlaceholderBuildingViews, slot);
    // Unlike the other Add methods, this accepts a slot that already has a building. The new view
    // takes over the entry, and the earlier one isn't destroyed here.
    _buildingViews.insert_or_assign(slot, &view);
}

void QuarterView::AddPrestigePlaceholderBuilding(BuildingView& view, BuildingSlotEnum slot)
{
    DestroyQuarterGraphic();
    DestroySlot(_constructionSites, slot);
    DestroySlot(_buildingViews, slot);
    AddNew(_prestigePlaceholderBuildingViews, slot, &view);
}

void QuarterView::AddConstructionSite(const AbstractEntity& entity, SceneObject& site)
{
    DestroyQuarterGraphic();
    DestroySlot(_buildingViews, entity.Slot);
    DestroySlot(_prestigePlaceholderBuildingViews, entity.Slot);
    AddNew(_constructionSites, entity.Slot, &site);
}

void QuarterView::AddDecoration(const DecorationEntry& entry, SceneObject& decoration)
{
    DestroyQuarterGraphic();
    AddNew(_decorations, &entry, &decoration);
}

void QuarterView::SetQuarterGraphic(SceneObject& graphic)
{
    DestroyQuarterGraphics();
    _quarterGraphic = &graphic;
    graphic.SetParent(buildingContainer);
    // Puts the graphic at the container's origin but keeps its own height.
    graphic.SetLocalPosition({0, graphic.LocalPosition().y, 0});
    // Comes last, as the new graphic may bring an anchor for the badge.
    RefreshQuarterUpgradeNotificationAnchor();
}

void QuarterView::DestroyQuarterGraphics()
{
    DestroyQuarterGraphic();
    DestroyAll(_buildingViews);
    DestroyAll(_constructionSites);
    DestroyAll(_decorations);
    DestroyAll(_prestigePlaceholderBuildingViews);
}

void QuarterView::SetQuarterColliderDimensions(Vector2 size)
{
    // The origin is a corner, so the centre lies at half the size. A size of 6 by 4 gives a centre
    // of x 3 and z 2; the collider's height values stay.
    quarterCollider->center = {size.x / 2, quarterCollider->center.y, size.y / 2};
    quarterCollider->size = {size.x, quarterCollider->size.y, size.y};
}

void QuarterView::RefreshQuarterUpgradeNotificationAnchor()
{
    const auto* anchor =
        _quarterGraphic ? _quarterGraphic->GetComponent<QuarterUpgradeNotificationAnchorComponent>() : nullptr;
    if (anchor && anchor->TrySetupAnchor(*upgradeNotificationContainer))
        return;
    // Without a usable anchor the badge goes to the quarter's width along x: a width of 5 gives
    // (5, 0, 0), and no quarter gives 0.
    upgradeNotificationContainer->SetLocalPosition(Vector3(_quarter ? _quarter->Width() : 0, 0, 0));
}

void QuarterView::DestroyQuarterGraphic()
{
    if (!_quarterGraphic)
        return;
    // The graphic's anchor may have adopted the badge, which has to outlive it.
    if (upgradeNotificationContainer && upgradeNotificationContainer->IsChildOf(*_quarterGraphic))
        upgradeNotificationContainer->SetParent(&Object());
    _quarterGraphic->Destroy();
    _quarterGraphic = nullptr;
}

} // namespace Zavrinto::Game
