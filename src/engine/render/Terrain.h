#pragma once

#include "engine/render/MeshRenderer.h"
#include "engine/render/TerrainData.h"

namespace Engine {

/// Draws a height field with its shared material. Its object is neither turned nor scaled.
class Terrain final : public MeshRenderer {
public:
    /// Optional: the object that holds what grows on it.
    Handle<SceneObject> foliage;

    Terrain(TerrainDataPtr data, MaterialPtr material);

    const TerrainDataPtr& Data() const { return _data; }
    bool DrawsTreesAndFoliage() const { return _drawsTreesAndFoliage; }
    void SetDrawsTreesAndFoliage(bool draws);

private:
    TerrainDataPtr _data;
    bool _drawsTreesAndFoliage = true;
};

} // namespace Engine
