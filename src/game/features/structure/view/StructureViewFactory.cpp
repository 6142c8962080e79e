/*
 * Creates a structure's view at once and adds its graphic when the asset has loaded. Create sets
 * the name, position, slot and property before it asks for the graphic, so the view can already be
 * used while its root is empty. SetGraphic can also be called alone for an existing view.
 */
#include "game/features/structure/view/StructureViewFactory.h"

#include "game/features/structure/StructureVO.h"
#include "game/integration/logger/LoggerGame.h"
#include "zavcore/logger/CoreLogger.h"

namespace Zavrinto::Game {

using namespace Engine;

StructureView& StructureViewFactory::Create(PropertyPtr property, const StructureVO& structure, SceneObject& parent,
                                            Vector3 position)
{
    StructureView& view = Instantiate(parent);
    view.Object().SetName("structure_view_" + structure.StructureDefinition->AssetId());
    view.Object().SetPosition(position);
    view.SetSlot(structure.Slot);
    view.SetProperty(std::move(property));
    SetGraphic(view, structure);
    return view;
}

// Adds the graphic under the root without clearing what is already there.
void StructureViewFactory::SetGraphic(StructureView& view, const StructureVO& structure)
{
    const std::string address = GetTemplatePath(structure.LevelDefinition().AssetId());
    // The address is copied, since the local string may be gone when the load ends.
    const auto onLoaded = [&view, address](const Template& graphic) {
        if (graphic)
            graphic.Instantiate(view.StructureRoot());
        else
            Core::CoreLogger::Error(LoggerGame::Game_Error, "Could not find blueprint for id: " + address, &view);
    };
    LoadAsset(address, {&view, onLoaded}, &NoFallback);
}

} // namespace Zavrinto::Game
