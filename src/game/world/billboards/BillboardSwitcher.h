#pragma once

#include "engine/render/RenderTypes.h"
#include "engine/scene/SceneObject.h"

namespace Zavrinto::Game {

/// A graphic and the flat pictures of it, under one new root.
struct BillboardRecord {
    Engine::Handle<Engine::SceneObject> NewRoot;
    Engine::Handle<Engine::SceneObject> OriginalSceneObject;
    std::vector<Engine::Handle<Engine::SceneObject>> Planes;
    /// The atlas page, and the picture's cell on it as x, y, width and height.
    Engine::TexturePtr Texture;
    Engine::Vector4 Coords;
};

/// On a billboard's root: shows either the graphic or its planes.
class BillboardSwitcher final : public Engine::Component {
public:
    BillboardRecord billboardRecord;

    bool DisplayedAsBillboard() const
    {
        return !billboardRecord.Planes.empty() && billboardRecord.Planes.front()->IsActiveSelf();
    }

    void SetDisplayedAsBillboard(bool asBillboard)
    {
        billboardRecord.OriginalSceneObject->SetActive(!asBillboard);
        for (const auto& plane : billboardRecord.Planes)
            plane->SetActive(asBillboard);
    }
};

} // namespace Zavrinto::Game
