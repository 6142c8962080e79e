/*
 * Renders templates into textures. A request picks or makes a target, a coroutine loads the
 * template, and Render places a temporary instance, takes the shot and destroys the instance
 * before the callback gets the target. The building and structure factories only describe the
 * shot, and the building one also adjusts the instance. All shots of a factory share one camera,
 * but Render never yields, so they can't mix.
 */
#include "game/world/previews/AssetPreviewFactory.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/RawImage.h"
#include "game/design/definitions/BuildingDefinition.h"
#include "game/design/definitions/StructureDefinition.h"
#include "game/features/building/view/BuildingViewFactory.h"
#include "game/features/structure/view/StructureViewFactory.h"

namespace Zavrinto::Game {

using namespace Engine;

namespace {

constexpr int DepthBits = 16;
constexpr float BUILDING_DIMENSION = 18;
constexpr float MIN_ORTHOGRAPHIC_SIZE = 20;
constexpr float ORTOGRAPHIC_SIZE_SCALE = 0.8f;

/// Without any mesh, the object's position.
Bounds GetBoundsForAllMeshRenderers(const SceneObject& object)
{
    const auto renderers = object.GetComponentsInChildren<MeshRenderer>();
    // Starts at a mesh's center and not at the object's position, which may lie outside the meshes
    // and would then stretch the box.
    Bounds bounds{renderers.empty() ? object.Position() : renderers.front()->WorldBounds().Center};
    for (const MeshRenderer* renderer : renderers)
        bounds.Encapsulate(renderer->WorldBounds());
    return bounds;
}

} // namespace

RenderTexturePool::RenderTexturePool(Vector2Int resolution) : BaseObjectPool(4), _resolution(resolution)
{
    // This has to wait for the constructor's body: while the base is being built, a virtual call
    // wouldn't reach CreatePooledObject of this class, and _resolution would not be set yet.
    InitializePool();
}

RenderTexturePtr RenderTexturePool::CreatePooledObject()
{
    return RenderTexture::Create(_resolution.x, _resolution.y, DepthBits);
}

void AssetPreviewFactory::CreatePreview(Shot shot, Vector2 resolution, bool pooled, PreviewCallback callback)
{
    // Rounds down but keeps at least one pixel: 99.7 gives 99, and 0.4 gives 1 where a plain floor
    // would ask for an empty texture.
    const auto side = [](float pixels) { return std::max(FloorToInt(pixels), 1); };
    auto target = pooled ? _renderTexturePool.GetPooledObject()
                         : RenderTexture::Create(side(resolution.x), side(resolution.y), DepthBits);
    Fill(std::move(shot), std::move(target), std::move(callback));
}

void AssetPreviewFactory::Fill(Shot shot, RenderTexturePtr target, PreviewCallback callback)
{
    _coroutineService->StartCoroutine(LoadAndRender(std::move(shot), std::move(target), std::move(callback)));
}

void AssetPreviewFactory::RemovePreview(RawImage& image)
{
    // Any other kind of texture fails the cast and stays on the image. A render texture is also
    // taken off the image, which would otherwise show whatever is drawn into that target next.
    if (const auto target = std::dynamic_pointer_cast<RenderTexture>(image.GetTexture())) {
        RemovePreview(target);
        image.SetTexture(nullptr);
    }
}

void AssetPreviewFactory::FillOrCreate(Shot shot, Vector2 resolution, RenderTexturePtr target, bool pooled,
                                       PreviewCallback callback)
{
    // With a target at hand, the resolution and the pooled flag have no effect.
    if (target)
        Fill(std::move(shot), std::move(target), std::move(callback));
    else
        CreatePreview(std::move(shot), resolution, pooled, std::move(callback));
}

// The parameters are taken by value so that they live in the coroutine's frame. References to the
// caller's objects could dangle by the time the load ends.
Routine AssetPreviewFactory::LoadAndRender(Shot shot, RenderTexturePtr target, PreviewCallback callback)
{
    const auto load = Assets::Instance().LoadAsync<Template>(shot.Path);
    co_yield load;
    if (load->Result)
        Render(*load->Result, shot, target);
    else
        target->Clear(); // A reused target would show the previous picture as the new one.
    // Runs after a failed load too, so the callback can't take its call as proof of a picture.
    callback(target);
}

void AssetPreviewFactory::Render(const Template& source, const Shot& shot, const RenderTexturePtr& target)
{
    SceneObject& instance = source.Instantiate();
    instance.SetPosition({0, 0, 0});
    instance.SetRotation(shot.Rotation);
    instance.SetLayerRecursively(Engine::Layers::NameToLayer(PreviewLayerName));
    // The hook comes before the shot, so that what it changes on the instance shows in the
    // picture.
    OnBeforeRender(instance);

    SceneObject& rig = _previewCamera->Object();
    // Saved because each shot moves the camera relative to this place. Without the reset below,
    // the shifts would add up from one picture to the next.
    const Vector3 originalPosition = rig.LocalPosition();
    const float halfHeight = GetBoundsForAllMeshRenderers(instance).Extents().y;
    // Raises the camera along its own up axis by half of the half height: meshes 12 units high
    // have a half height of 6, which lifts it by 3. The shot's offset comes on top.
    rig.SetLocalPosition(originalPosition + rig.Up() * (halfHeight * 0.5f) + shot.Offset);
    // Not put back afterwards, since each shot sets its own size first.
    _previewCamera->orthographicSize = shot.OrthographicSize;
    _previewCamera->targetTexture = target;
    _previewCamera->Render();
    // Lets go of the target, so that a later render of this camera can't draw over the finished
    // picture.
    _previewCamera->targetTexture = nullptr;
    rig.SetLocalPosition(originalPosition);

    // Off the layer, or it would be in this frame's other pictures.
    instance.SetLayerRecursively(Engine::Layers::Default);
    instance.Destroy();
    OnAfterRender();
}

void BuildingPreviewFactory::FillOrCreate(const BuildingDefinition& building, Vector2 resolution,
                                          RenderTexturePtr target, bool pooled, PreviewCallback callback)
{
    // The minimum of 20 beats the dimension of 18, so the size is 20 * 0.8 = 16. The dimension
    // counts only once it exceeds 20.
    Shot shot{BuildingViewFactory::GetTemplatePath(building.AssetId()),
              std::max(MIN_ORTHOGRAPHIC_SIZE, BUILDING_DIMENSION) * ORTOGRAPHIC_SIZE_SCALE};
    AssetPreviewFactory::FillOrCreate(std::move(shot), resolution, std::move(target), pooled, std::move(callback));
}

void BuildingPreviewFactory::OnBeforeRender(SceneObject& instance)
{
    // Only the temporary instance is changed, so the template keeps its characters.
    for (const auto& character : BuildingViewFactory::GetCharacterAnimatorsOnBuilding(instance))
        character->Object().SetActive(false);
}

void StructurePreviewFactory::FillOrCreate(const StructureLevelDefinition& structure, Vector3 positionOffset,
                                           Vector2 resolution, RenderTexturePtr target, bool pooled,
                                           float orthographicSize, PreviewCallback callback)
{
    // The offset moves the camera and not the structure, which therefore shifts the opposite way
    // in the picture. The rotation keeps its default.
    Shot shot{StructureViewFactory::GetTemplatePath(structure.AssetId()), orthographicSize, positionOffset};
    AssetPreviewFactory::FillOrCreate(std::move(shot), resolution, std::move(target), pooled, std::move(callback));
}

} // namespace Zavrinto::Game
