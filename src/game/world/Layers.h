#pragma once

#include "engine/scene/SceneObject.h"

namespace Zavrinto::Game {

/// The game's render layers.
enum class LayerEnum {
    Default = 0,
    TransparentFx = 1,
    IgnoreRaycast = 2,
    Water = 4,
    UI = 5,
    Ground = 8,
    QuarterGround = 9,
    Survivor = 10,
    Quarter = 11,
    TerrainDataRendering = 12,
    UIWorld = 13,
    Clouds = 14,
    CloudPlane = 15,
    DropShadows = 16,
    TerrainColors = 17,
    Props = 18,
    Tutorial = 19,
    BillboardSource = 20,
    Building = 21
};

namespace LayerUtils {

/// Lets Engine::Layers::NameToLayer find them all.
void DefineLayers();
/// Does nothing for null.
void SetLayerRecursively(Engine::SceneObject* object, LayerEnum layer);

} // namespace LayerUtils

namespace ComponentExtentions {

/// Inactive descendants too. An unknown name throws std::out_of_range.
void ChangeLayerOfComponentAndAllChildren(const Engine::Component& component, int layer);
void ChangeLayerOfComponentAndAllChildren(const Engine::Component& component, std::string_view layerName);

} // namespace ComponentExtentions

/// Puts its object and all below it on a layer whenever it becomes active.
class MoveSelfAndChildrenToLayer final : public Engine::Component {
public:
    LayerEnum layer = LayerEnum::Default;

protected:
    void OnEnable() override;
};

} // namespace Zavrinto::Game
