/*
 * Registers the enum's layers by name and number with the engine, and moves whole object trees
 * onto a layer given by enum, number or name.
 */
#include "game/world/Layers.h"

#include "engine/core/EnumNames.h"
#include "engine/scene/Layers.h"
#include <stdexcept>

namespace Zavrinto::Game {

using namespace Engine;

// DefineLayers walks this list, so an enumerator left out here gets no name in the engine. The
// numbers come from the enum itself, which has gaps: UI is 5 and Ground is 8.
BOOST_DESCRIBE_ENUM(LayerEnum, Default, TransparentFx, IgnoreRaycast, Water, UI, Ground, QuarterGround, Survivor,
                    Quarter, TerrainDataRendering, UIWorld, Clouds, CloudPlane, DropShadows, TerrainColors, Props,
                    Tutorial, BillboardSource, Building)

void LayerUtils::DefineLayers()
{
    for (const LayerEnum layer : EnumValues<LayerEnum>())
        Layers::Define(static_cast<int>(layer), EnumName(layer));
}

void LayerUtils::SetLayerRecursively(SceneObject* object, LayerEnum layer)
{
    if (object)
        object->SetLayerRecursively(static_cast<int>(layer));
}

void ComponentExtentions::ChangeLayerOfComponentAndAllChildren(const Component& component, int layer)
{
    component.Object().SetLayerRecursively(layer);
}

void ComponentExtentions::ChangeLayerOfComponentAndAllChildren(const Component& component, std::string_view layerName)
{
    const int layer = Layers::NameToLayer(layerName);
    // A negative number means the name is unknown; throwing here leaves the objects on their
    // present layers.
    if (layer < 0)
        throw std::out_of_range("There is no layer named " + std::string(layerName) + ".");
    ChangeLayerOfComponentAndAllChildren(component, layer);
}

void MoveSelfAndChildrenToLayer::OnEnable()
{
    LayerUtils::SetLayerRecursively(&Object(), layer);
}

} // namespace Zavrinto::Game
