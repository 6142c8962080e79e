/*
 * Keeps track of what is drawn for one property. An empty plot's graphic and the built content
 * exclude each other: adding a structure or a decoration destroys the graphic.
 */
#include "game/features/property/view/PropertyView.h"

#include "game/features/structure/view/StructureView.h"

namespace Zavrinto::Game {

using namespace Engine;

void PropertyView::UpdatePropertyVO(PropertyPtr property, const Game::PropertyDefinition& definition)
{
    _property = std::move(property);
    _definition = &definition;
    // Once the property is owned, the plot's collider is turned off.
    propertyCollider->SetEnabled(_property == nullptr);
}

void PropertyView::SetPropertyColliderDimensions(Vector2 size)
{
    // The origin is the corner, so the centre lies at half the size: a 4 by 6 plot is centred at x
    // 2, z 3. The 2D y becomes z, and the height stays unchanged.
    propertyCollider->center = {size.x / 2, propertyCollider->center.y, size.y / 2};
    propertyCollider->size = {size.x, propertyCollider->size.y, size.y};
}

void PropertyView::SetPropertyGraphic(SceneObject& graphic)
{
    // Removes the previous graphic first, so the one passed in must not be the one already shown.
    DestroyPropertyGraphics();
    _propertyGraphic = &graphic;
    graphic.SetParent(rootContainer);
    graphic.SetLocalPosition(Vector3(0));
}

void PropertyView::DestroyPropertyGraphics()
{
    if (_propertyGraphic)
        _propertyGraphic->Destroy();
    // Clearing the handle lets this be called again for every structure and decoration added.
    _propertyGraphic = nullptr;
}

void PropertyView::AddStructureView(StructureView& view, BuildingSlotEnum slot)
{
    DestroyPropertyGraphics();
    _structureViews.insert_or_assign(slot, &view);
}

void PropertyView::AddDecoration(const DecorationEntry& entry, SceneObject& decoration)
{
    DestroyPropertyGraphics();
    // try_emplace keeps the existing decoration when the entry is already there.
    if (!_decorations.try_emplace(&entry, &decoration).second)
        throw std::invalid_argument("The property already shows this decoration.");
}

StructureView* PropertyView::GetStructureView(BuildingSlotEnum slot) const
{
    return _structureViews.ValueOr(slot);
}

SceneObject* PropertyView::GetDecoration(const DecorationEntry& entry) const
{
    return _decorations.ValueOr(&entry);
}

} // namespace Zavrinto::Game
