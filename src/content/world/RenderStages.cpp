/*
 * Sets up what the game needs to render at different quality levels and to take pictures of
 * buildings. The main scene gets two disabled orthographic cameras, both from AddStillCamera: one
 * feeds the billboard manager, the other is handed to the caller for previews. The quarter preview
 * instead comes as a template with its own perspective camera and ground. Settings and materials
 * are registered as factories under their catalogues' addresses.
 */
#include "content/world/RenderStages.h"

#include "content/kit/MeshObjects.h"
#include "engine/assets/Assets.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "game/assets/MaterialCatalogue.h"
#include "game/world/billboards/BillboardRenderManager.h"
#include "game/world/previews/AssetPreviewFactory.h"
#include "game/world/previews/ObjectPreviewRenderer.h"
#include "game/world/quality/GraphicSettingCatalogue.h"

namespace Zavrinto::Content {

using namespace Engine;
using namespace Game;

namespace {

constexpr float CameraDistance = 100;

// One flag, lively, switches ambient occlusion, vegetation and traffic together, so a level cannot
// have one of them without the others.
GraphicSettingsSubValues QualityLevel(ShadowQualitySettingValues shadows, ModelQualitySettingValues models, int fps,
                                      bool lively)
{
    return {.ShadowValues = shadows,
            .AmbientOcclusionValues = {lively},
            .VegetationValues = {lively},
            .ModelValues = models,
            .FPSQualitySettingValues = {fps},
            .TrafficSimulationSettingValues = {lively}};
}

/// Switched off, transparent, and looking at a point above the origin as the world's camera would.
Camera& AddStillCamera(SceneObject& object, float lookHeight)
{
    object.SetRotation(MeshBuilder::ViewRotation());
    // The rotation has to be set first, because Forward depends on it. Backing away along the view
    // direction keeps the chosen point in the middle of the picture.
    object.SetPosition(Axis::Up * lookHeight - object.Forward() * CameraDistance);
    auto& camera = object.AddComponent<Camera>();
    camera.orthographic = true;
    // The point looked at is 100 away, so a far plane at 200 leaves as much depth behind it as in
    // front.
    camera.farClipPlane = 2 * CameraDistance;
    camera.backgroundColor = Colors::Clear;
    camera.SetEnabled(false);
    return camera;
}

// The renderer starts without a material; AddBillboardStage names the Billboard material beside
// this template in the manager's definitions.
void BuildBillboardPlane(SceneObject& root)
{
    root.AddComponent<MeshRenderer>(Mesh::Quad(), nullptr).shadowCastingMode = ShadowCastingMode::Off;
}

/// A billboard casts no shadow, so its picture includes a soft one on the side away from the sun.
void BuildContactShadow(SceneObject& root)
{
    constexpr std::uint32_t Sides = 12;
    constexpr float Radius = 12.5f;
    constexpr Color Shade = Color::Hex(0x27305A, 0.75f);
    // Vertex 0 is the centre and carries the full shade. The rim is transparent, so blending
    // between the vertices makes the soft edge without a texture.
    std::vector<MeshVertex> vertices{{.Color = Shade.Packed()}};
    std::vector<std::uint32_t> triangles;
    for (std::uint32_t side = 0; side < Sides; ++side) {
        const Vector3 rim = Euler(0, 360.0f * float(side) / Sides, 0) * Axis::Forward * Radius;
        vertices.push_back({.Position = rim, .Color = Shade.WithAlpha(0).Packed()});
        // The remainder closes the fan: side 11 gives the triangle 0, 12, 1, which joins the last
        // rim vertex to the first.
        triangles.insert(triangles.end(), {0, 1 + side, 1 + (side + 1) % Sides});
    }
    root.SetLocalPosition({2, 0, 2});
    auto& renderer =
        root.AddComponent<MeshRenderer>(Mesh::Create("ContactShadow", vertices, triangles), Material::Create("Unlit"));
    renderer.shadowCastingMode = ShadowCastingMode::Off;
}

void BuildQuarterPreviewStage(SceneObject& root)
{
    auto& camera = root.CreateChild("Camera").AddComponent<Camera>();
    camera.Object().SetLocalRotation(MeshBuilder::ViewRotation());
    // Uses the rotation set just before, so the camera looks at the stage's origin from 4 units
    // away. The ground lies half a unit below that point.
    camera.Object().SetLocalPosition(camera.Object().Forward() * -4.0f);
    camera.fieldOfView = 35;
    camera.farClipPlane = 50;
    camera.cullingMask = Layers::Mask(Layers::Default);
    camera.backgroundColor = Colors::Clear;
    camera.SetEnabled(false);

    SceneObject& ground = root.CreateChild("Ground");
    ground.SetLocalPosition({0, -0.5f, 0});
    SceneObject& lawn = ground.CreateChild("Lawn");
    lawn.SetLocalRotation(Euler(90, 0, 0));
    lawn.SetLocalScale(Vector3(1.6f));
    // The tint goes into this renderer's property block and not into the material, which the
    // material catalogue lists too.
    lawn.AddComponent<MeshRenderer>(Mesh::Quad(), WorldMaterial())
        .propertyBlock.SetColor("_Color", Color::Hex(0x8CCB5E));

    // The camera and the ground are children of the same root as the component that points to
    // them, so they belong to one instance of the stage.
    auto& stage = root.AddComponent<QuarterPreviewRenderer>();
    stage.objectPreviewCamera = &camera;
    stage.groundObject = &ground;
    stage.groundObjectCameraDistanceScaleFactor = 0.75f;
}

} // namespace

void RegisterGraphicSettings()
{
    // Levels run from the plainest to the richest. The first has no shadows, so it names no shadow
    // resolution, and it alone runs at 30 frames with the lively effects off. The last two differ
    // only in shadow resolution and in the first of the model values.
    Assets::Instance().Register<GraphicSettingCatalogue>(GraphicSettingCatalogue::Address, [] {
        return GraphicSettingCatalogue{{
            QualityLevel({EShadowType::None}, {false, EMaterialQuality::Low}, 30, false),
            QualityLevel({EShadowType::Simple, ShadowResolution::Medium}, {false, EMaterialQuality::Medium}, 60, true),
            QualityLevel({EShadowType::Filtered, ShadowResolution::High}, {false, EMaterialQuality::High}, 60, true),
            QualityLevel({EShadowType::Filtered, ShadowResolution::VeryHigh}, {true, EMaterialQuality::High}, 60, true),
        }};
    });
    Assets::Instance().Register<MaterialCatalogue>(MaterialCatalogue::Address,
                                                   [] { return MaterialCatalogue{{WorldMaterial()}}; });
}

void AddBillboardStage(Scene& scene)
{
    SceneObject& stage = scene.CreateObject("BillboardRenderManager");
    auto& manager = stage.AddComponent<BillboardRenderManager>();
    // The camera is a child of the manager's own object. It aims 9 above the ground, so that a
    // tall building sits around the middle of its picture and not in the upper half.
    manager.renderCamera = &AddStillCamera(stage.CreateChild("Camera"), 9);
    manager.renderCamera->orthographicSize = 22;
    manager.optionalShadowPlaneTemplate = Template("ContactShadow", BuildContactShadow);
    manager.billboardSettings = {.RenderWidth = 512,
                                 .RenderHeight = 512,
                                 .MipMapBias = -0.5f,
                                 .AtlasCopyMaterial = Material::Create("AtlasCopy")};
    manager.definitions = {{"Picture", Template("BillboardPlane", BuildBillboardPlane), Material::Create("Billboard")}};
}

Camera& AddPreviewCamera(Scene& scene)
{
    Camera& camera = AddStillCamera(scene.CreateObject("PreviewCamera"), 2);
    // Draws only the preview layer, so objects on other layers stay out of the pictures. No
    // orthographic size is set here.
    camera.cullingMask = Layers::Mask(Layers::NameToLayer(AssetPreviewFactory::PreviewLayerName));
    return camera;
}

Template QuarterPreviewStage()
{
    return {"QuarterPreviewStage", BuildQuarterPreviewStage};
}

} // namespace Zavrinto::Content
