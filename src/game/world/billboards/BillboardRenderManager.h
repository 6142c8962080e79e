#pragma once

#include "game/world/billboards/BillboardAtlas.h"
#include "game/world/billboards/BillboardSwitcher.h"

namespace Engine {
class Camera;
}

namespace Zavrinto::Game {

/// Each one gives every billboard a plane.
struct BillboardDefinition {
    std::string NamePostfix;
    /// A quad of one by one, with a mesh renderer.
    Engine::Template Template;
    Engine::MaterialPtr Material;
};

/// Replaces a 3D graphic by a picture of it, which it renders once and keeps in its atlas.
class BillboardRenderManager final : public Engine::Component {
public:
    /// Orthographic, and turned like the world's camera.
    Engine::Handle<Engine::Camera> renderCamera;
    /// Put under the graphic for its picture only.
    Engine::Template optionalShadowPlaneTemplate;
    BillboardSettings billboardSettings;
    std::vector<BillboardDefinition> definitions;

    /// The graphic must stand at the world's origin. Nothing, and the graphic as it was, when no picture can be made.
    /// The caller re-parents the new root.
    std::optional<BillboardRecord> CreateBillboard(Engine::SceneObject& graphic, bool initiallyDisplayedAsBillboard);

private:
    bool Init();
    void PrepareCamera();
    Engine::SceneObject& CreateNewRoot(Engine::SceneObject& graphic) const;
    void Render(Engine::SceneObject& root) const;
    Engine::SceneObject& CreateBillboardPlane(std::size_t definitionIndex, Engine::SceneObject& root,
                                              const BillboardAtlasEntry& entry);
    Engine::MaterialPtr MaterialFor(std::size_t definitionIndex, const Engine::TexturePtr& page);

    std::optional<BillboardAtlas> _billboardAtlas;
    int _billboardLayerBit = -1;
    /// Per definition, a material for each page. They end with the atlas, whose pages no other manager has.
    std::vector<Engine::OrderedMap<Engine::TexturePtr, Engine::MaterialPtr>> _materials;
};

} // namespace Zavrinto::Game
