#pragma once

#include "engine/container/Inject.h"
#include "engine/core/Callback.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/SceneObject.h"
#include "game/design/DesignFwd.h"
#include "game/integration/pool/BaseObjectPool.h"
#include "zavcore/routines/ICoroutineService.h"

namespace Engine {
class Camera;
class RawImage;
} // namespace Engine

namespace Zavrinto::Game {

class RenderTexturePool final : public BaseObjectPool<Engine::RenderTexturePtr> {
public:
    explicit RenderTexturePool(Engine::Vector2Int resolution);

private:
    Engine::RenderTexturePtr CreatePooledObject() override;

    Engine::Vector2Int _resolution;
};

/// Takes still pictures of graphic templates with the main scene's preview camera. A picture arrives in a later frame,
/// and is transparent when the template can't be loaded.
class AssetPreviewFactory : public Engine::Owner {
public:
    using PreviewCallback = Engine::Callback<const Engine::RenderTexturePtr&>;

    static constexpr int PooledRenderTextureResolution = 256;
    static constexpr char PreviewLayerName[] = "Building";

    struct Shot {
        std::string Path;
        float OrthographicSize = 0;
        /// Of the camera.
        Engine::Vector3 Offset{0, 0, 0};
        Engine::Quaternion Rotation = Engine::NoRotation;
    };

    /// A pooled target has the pool's size whatever `resolution` says, and goes back through RemovePreview.
    void CreatePreview(Shot shot, Engine::Vector2 resolution, bool pooled, PreviewCallback callback);
    void Fill(Shot shot, Engine::RenderTexturePtr target, PreviewCallback callback);
    void RemovePreview(Engine::RawImage& image);
    void RemovePreview(const Engine::RenderTexturePtr& target) { _renderTexturePool.ReturnPooledObject(target); }

protected:
    virtual void OnBeforeRender(Engine::SceneObject& /*instance*/) {}
    virtual void OnAfterRender() {}

    void FillOrCreate(Shot shot, Engine::Vector2 resolution, Engine::RenderTexturePtr target, bool pooled,
                      PreviewCallback callback);

private:
    Engine::Routine LoadAndRender(Shot shot, Engine::RenderTexturePtr target, PreviewCallback callback);
    void Render(const Engine::Template& source, const Shot& shot, const Engine::RenderTexturePtr& target);

    Engine::Inject<Core::ICoroutineService> _coroutineService;
    Engine::Inject<Engine::Camera> _previewCamera{"PreviewCamera"};
    RenderTexturePool _renderTexturePool{Engine::Vector2Int(PooledRenderTextureResolution)};
};

/// Pictures a building without its characters.
class BuildingPreviewFactory final : public AssetPreviewFactory {
public:
    /// Makes a target when none is given.
    void FillOrCreate(const BuildingDefinition& building, Engine::Vector2 resolution, Engine::RenderTexturePtr target,
                      bool pooled, PreviewCallback callback);

private:
    void OnBeforeRender(Engine::SceneObject& instance) override;
};

class StructurePreviewFactory final : public AssetPreviewFactory {
public:
    /// Makes a target when none is given.
    void FillOrCreate(const StructureLevelDefinition& structure, Engine::Vector3 positionOffset,
                      Engine::Vector2 resolution, Engine::RenderTexturePtr target, bool pooled, float orthographicSize,
                      PreviewCallback callback);
};

} // namespace Zavrinto::Game
