/*
 * Brings a PropertyView up to date with its property by creating the structure views and
 * decorations it still lacks. The view itself records what is present, so both steps can be
 * repeated as the property grows. Neither removes anything.
 */
#include "game/features/property/view/BasePropertyPresenter.h"

#include "game/features/property/PropertyVO.h"
#include "game/features/structure/StructureVO.h"
#include "game/features/structure/view/StructureViewFactory.h"
#include "game/world/DecorationViewFactory.h"

namespace Zavrinto::Game {

using namespace Engine;

void BasePropertyPresenter::RefreshStructures(PropertyView& view, const CityGroupViewConfiguration& viewConfiguration)
{
    const PropertyPtr property = view.PropertyVO();
    if (!property)
        return;

    for (const StructurePtr& structure : property->Structures) {
        const BuildingSlotEnum slot = structure->Slot;
        const CityGroupCell* cell = viewConfiguration.GetEntityCell(slot);
        // Skips a slot that the layout has no cell for, and one that is already drawn.
        if (!cell || view.GetStructureView(slot))
            continue;
        const Vector3 position =
            GetStructureSlotPosition(*property->PropertyDefinition, slot, CityGroupCell::Orientation::Center);
        StructureView& structureView = _structureViewFactory->Create(property, *structure, view.Object(), position);
        structureView.SetStructureColliderDimensions(cell->FocusViewSize);
        view.AddStructureView(structureView, slot);
        // Reached only for a view created just now, so structures already standing don't replay
        // the animation.
        structureView.PlayConstructionDropAnimation();
    }
}

void BasePropertyPresenter::RefreshDecorations(PropertyView& view, CityGroupMode mode)
{
    if (!view.PropertyVO())
        return;

    const PropertyDefinition& definition = *view.PropertyVO()->PropertyDefinition;
    for (const DecorationEntry& entry : GetDecorations(definition)) {
        // The view finds decorations by the entry's address, so GetDecorations must return the
        // same lasting entries each time, not temporaries.
        if (view.GetDecoration(entry))
            continue;
        // The position is worked out now and stored in the callback, while the view and the entry
        // are held by reference and must still exist when it runs.
        const auto onCreated = [&view, &entry, mode,
                                position = GetDecorationPosition(entry, definition)](SceneObject& decoration) {
            entry.Place(decoration, view.Object(), position, mode);
            view.AddDecoration(entry, decoration);
        };
        _decorationViewFactory->CreateDecoration(entry, mode, {&view, onCreated});
    }
}

} // namespace Zavrinto::Game
