/*
 * Turns a graphic into a switchable billboard: the graphic is hung under a new root, rendered into
 * the atlas if it has no entry there, and given one plane per definition. The render camera links
 * these steps, since its temporary target is set before the picture is taken and given back only
 * after the planes have been placed by the camera's view. The first successful call sets up the
 * atlas and the camera; materials follow per definition and page as they are needed.
 */
#include "game/world/billboards/BillboardRenderManager.h"

#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "game/world/billboards/BillboardMaterialSetter.h"

namespace Zavrinto::Game {

using namespace Engine;

namespace {

constexpr int DepthBits = 24;

bool Refuse(const char* reason)
{
    Log::Error(reason);
    return false;
}

} // namespace

std::optional<BillboardRecord> BillboardRenderManager::CreateBillboard(SceneObject& graphic,
                                                                       bool initiallyDisplayedAsBillboard)
{
    // Without a graphics context the atlas would keep blank pictures.
    if (!Graphics::CanDraw() || !Init())
        return std::nullopt;

    // Taken before CreateNewRoot, which renames the graphic to "original". Without "(Clone)",
    // copies of one template share a name in the atlas: "House(Clone)" and "House" both look up
    // "House".
    const std::string cleanName = Strings::ReplaceAll(graphic.Name(), "(Clone)", "");
    const auto* holder = graphic.GetComponent<BillboardGuidHolder>();
    renderCamera->targetTexture =
        RenderTexture::GetTemporary(billboardSettings.RenderWidth, billboardSettings.RenderHeight, DepthBits);
    SceneObject& root = CreateNewRoot(graphic);
    auto entry = _billboardAtlas->TryGetEntry(cleanName, holder);
    if (!entry) {
        Render(root);
        entry = _billboardAtlas->AddTexture(cleanName, holder, *renderCamera->targetTexture);
    }

    BillboardRecord record{
        .NewRoot = &root, .OriginalSceneObject = &graphic, .Texture = entry->Texture, .Coords = entry->Coords};
    for (std::size_t i = 0; i < definitions.size(); ++i) {
        SceneObject& plane = CreateBillboardPlane(i, root, *entry);
        plane.SetName("Billboard_" + definitions[i].NamePostfix + "_" + cleanName);
        record.Planes.emplace_back(&plane);
    }
    RenderTexture::ReleaseTemporary(std::exchange(renderCamera->targetTexture, nullptr));

    auto& switcher = root.GetOrAddComponent<BillboardSwitcher>();
    // The switcher acts on its record, so the record must be in place before the display state is
    // set.
    switcher.billboardRecord = record;
    switcher.SetDisplayedAsBillboard(initiallyDisplayedAsBillboard);
    return record;
}

bool BillboardRenderManager::Init()
{
    if (_billboardAtlas)
        return true;
    _billboardLayerBit = Engine::Layers::NameToLayer("BillboardSource");
    if (_billboardLayerBit < 0)
        return Refuse("Layer 'BillboardSource' does not exist. Please create it.");
    if (!renderCamera || definitions.empty())
        return Refuse("BillboardRenderManager not properly set up");
    if (!renderCamera->orthographic)
        return Refuse("This billboard implementation only works for orthographic cameras");

    // MaterialFor indexes this by definition, so no definitions may be added after this point.
    _materials.resize(definitions.size());
    _billboardAtlas.emplace(*this, billboardSettings);
    PrepareCamera();
    return true;
}

void BillboardRenderManager::PrepareCamera()
{
    renderCamera->cullingMask = Engine::Layers::Mask(_billboardLayerBit);
    renderCamera->clearFlags = CameraClearFlags::SolidColor;
    // The background must be transparent, as the crop is taken from the pixels that are not.
    renderCamera->backgroundColor = Colors::Clear;
    renderCamera->SetEnabled(false);
}

SceneObject& BillboardRenderManager::CreateNewRoot(SceneObject& graphic) const
{
    SceneObject& root = renderCamera->Object().CreateChild(graphic.Name());
    root.SetPosition(graphic.Position());
    root.SetRotation(graphic.Rotation());
    root.SetLocalScale(graphic.LocalScale());
    graphic.SetParent(&root);
    graphic.SetName("original");
    return root;
}

void BillboardRenderManager::Render(SceneObject& root) const
{
    SceneObject* shadow = optionalShadowPlaneTemplate ? &optionalShadowPlaneTemplate.Instantiate(root) : nullptr;
    // Comes after the shadow plane is added, so that the plane is in the picture too. Afterwards
    // the whole tree is on the default layer, whatever layers it had before.
    root.SetLayerRecursively(_billboardLayerBit);
    renderCamera->Render();
    root.SetLayerRecursively(Engine::Layers::Default);
    if (shadow)
        shadow->DestroyImmediate();
}

SceneObject& BillboardRenderManager::CreateBillboardPlane(std::size_t definitionIndex, SceneObject& root,
                                                          const BillboardAtlasEntry& entry)
{
    // One view size serves both axes, so the render must be square. An orthographic size of 5
    // gives 10 units: a crop of 0.4 by 0.6 becomes 4 by 6 units, and a crop centre at 0.6 against
    // an origin at 0.5 shifts the plane by 1.
    const float viewSize = 2 * renderCamera->orthographicSize;
    const Rect& crop = entry.CropRectNormalized;
    const Vector2 shift = (crop.Center() - Vector2(renderCamera->WorldToViewportPoint({0, 0, 0}))) * viewSize;

    SceneObject& plane = definitions[definitionIndex].Template.Instantiate(root);
    plane.SetRotation(renderCamera->Object().Rotation());
    plane.SetLocalScale({crop.Size() * viewSize / Vector2(root.LocalScale()), 1});
    plane.SetPosition(plane.Position() + plane.Right() * shift.x + plane.Up() * shift.y);
    Require(plane.GetComponent<MeshRenderer>(), "The plane's mesh renderer")
        .SetSharedMaterial(MaterialFor(definitionIndex, entry.Texture));
    plane.GetOrAddComponent<BillboardMaterialSetter>().SetCoords(entry.Coords);
    return plane;
}

MaterialPtr BillboardRenderManager::MaterialFor(std::size_t definitionIndex, const TexturePtr& page)
{
    auto& byPage = _materials[definitionIndex];
    if (!byPage.contains(page)) {
        const MaterialPtr material = Require(definitions[definitionIndex].Material, "The plane's material").Clone();
        material->SetMainTexture(page);
        // The size is read before the insertion: the first page keeps the definition's queue and
        // the second gets one more, so the pages' materials have different places in the drawing
        // order.
        material->SetQueue(material->Queue() + static_cast<int>(byPage.size()));
        byPage.insert_or_assign(page, material);
    }
    return byPage.at(page);
}

} // namespace Zavrinto::Game
