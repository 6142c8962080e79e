/*
 * Registers the city and quarter scenes, each as a name, a build function and an installer, under
 * the scene's address. Both builds lay down the sun and ground, then a camera rig whose presenter
 * leads to its controller, and finish by changing that controller's settings. The city has one
 * zoom range and one fixed boundary. The quarter starts with a range of a single view and gives
 * the presenter a second range and a boundary that depends on the quarter's size.
 */
#include "content/scenes/WorldScenes.h"

#include "content/kit/MeshBuilder.h"
#include "content/kit/Palette.h"
#include "content/world/CityMap.h"
#include "content/world/Layouts.h"
#include "content/world/QuarterStage.h"
#include "content/world/TownPlan.h"
#include "engine/container/Container.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/scene/Scene.h"
#include "game/assets/GameSceneCatalogue.h"
#include "game/shell/installers/WorldContextInstallers.h"
#include "game/world/Layers.h"
#include "game/world/camera/CityCameraPresenter.h"
#include "game/world/layout/CityGroupScenePositions.h"

namespace Zavrinto::Content {

using namespace Engine;
using namespace Game;
using namespace Modules;

namespace {

// How far the camera stands back from its anchor. The view is orthographic, so this doesn't change
// how large things look, only what lies between the clip planes.
constexpr float CameraDistance = 320;
constexpr float GroundSize = 3000;
// Orthographic sizes.
constexpr float CityWidestView = 130;
constexpr float CityClosestView = 55;

std::uint32_t MaskOf(LayerEnum layer)
{
    return Layers::Mask(static_cast<int>(layer));
}

// Max and Min tell how far the view is zoomed in, not which number is larger: the city's FovMin is
// 130, its widest view, and its FovMax is 55. Both ends share one forward direction, so they look
// the same way.
CameraZoomConfiguration Zoom(float widestView, float closestView)
{
    const Vector3 forward = MeshBuilder::ViewRotation() * Axis::Forward;
    return {.WheelSensitivity = -0.12f,
            .PinchSensitivity = 1.5f,
            .FovMax = closestView,
            .FovMin = widestView,
            .InputDampening = 3,
            .OvershotDampeningMax = 8,
            .OvershotDampeningMin = 8,
            .OvershotMarginMin = 0.05f,
            .OvershotMarginMax = 0.05f,
            .ToggleDampening = 8,
            .CameraForwardMax = forward,
            .CameraForwardMin = forward};
}

void AddSunAndGround(Scene& scene)
{
    scene.CreateObject("Sun").AddComponent<Light>().Object().SetRotation(Light::DefaultRotation());
    // What drags and zooms are measured on.
    scene.CreateObject("Ground").AddComponent<BoxCollider>(Vector3(0, -0.5f, 0), Vector3(GroundSize, 1, GroundSize));
}

// The anchor carries the rotation and the camera hangs straight behind it as a child, so moving
// the anchor over the ground moves the view without turning it.
Camera& AddCamera(SceneObject& anchor)
{
    anchor.SetRotation(MeshBuilder::ViewRotation());
    auto& camera = anchor.CreateChild("WorldCamera").AddComponent<Camera>();
    camera.Object().SetLocalPosition({0, 0, -CameraDistance});
    camera.orthographic = true;
    // The anchor lies 320 away, so a limit of 640 leaves as much room behind it as in front.
    camera.farClipPlane = 2 * CameraDistance;
    camera.depth = -1;
    camera.isMain = true;
    camera.backgroundColor = Palette::Grass;
    camera.cullingMask = ~(MaskOf(LayerEnum::UI) | MaskOf(LayerEnum::UIWorld) | MaskOf(LayerEnum::BillboardSource) |
                           MaskOf(LayerEnum::Building));
    return camera;
}

CityCameraPresenter& AddCameraRig(Scene& scene, const CameraZoomConfiguration& zoom, float softMargin)
{
    SceneObject& rig = scene.CreateObject("CameraRig");
    SceneObject& anchor = rig.CreateChild("Anchor");
    Camera& camera = AddCamera(anchor);
    camera.orthographicSize = zoom.FovMin;

    auto& controller = rig.AddComponent<CameraController>();
    controller.gameCamera = &camera;
    controller.cullingCameras = {&camera};
    controller.controllerConfig.CameraAnchor = &anchor;
    *controller.cameraZoomConfig = zoom;
    controller.cameraDraggingConfig = {.DampeningInertia = 20, .InertiaTimeWindow = 0.1f, .InertiaPower = 1};
    controller.boundaryConfig.BoundaryDampening = 10;
    controller.boundaryConfig.SoftBoundaryMarginMin = softMargin;
    controller.boundaryConfig.SoftBoundaryMarginMax = softMargin;

    auto& presenter = rig.AddComponent<CityCameraPresenter>();
    presenter.cameraController = &controller;
    presenter.referenceAspectRatio = WidestFramedAspectRatio;
    return presenter;
}

CameraBoundary& AddCityBoundary(Scene& scene)
{
    const Rect area = CityMap::RoamingArea();
    auto& boundary = scene.CreateObject("CityBoundary").AddComponent<CameraBoundary>();
    boundary.Object().SetPosition(OnGround(area.Center()));
    // The boundary sits at the area's centre, so it takes half the size to each side. Both zooms
    // get the same extent, so the limits don't depend on the zoom.
    boundary.boundaryMinZoom = boundary.boundaryMaxZoom = OnGround(area.Size() / 2.0f);
    return boundary;
}

QuarterCameraBoundary& AddQuarterBoundary(Scene& scene)
{
    // A stage is much deeper than wide, so the camera has to reach further up and down than sideways.
    constexpr float DepthStretch = 4;
    // The HUD covers more of the top of the screen than of its bottom.
    constexpr float RestingDepth = 10;

    auto& boundary = scene.CreateObject("QuarterBoundary").AddComponent<QuarterCameraBoundary>();
    boundary.Object().SetRotation(Euler(0, -45, 0));
    boundary.Object().SetLocalScale({1, 1, DepthStretch});
    // The object's scale stretches depth by 4, so the resting depth is divided by it first: 10 / 4
    // = 2.5 here is 10 again in the world.
    for (const QuarterSize size : {QuarterSize::S1X2, QuarterSize::S2X2, QuarterSize::S2X3, QuarterSize::S3X3})
        boundary.quarterBoundsSettings.push_back(
            {size, QuarterStage::Of(size).WidestView, RestingDepth / DepthStretch});
    return boundary;
}

void BuildCityScene(Scene& scene)
{
    AddSunAndGround(scene);
    CityMap::Build(scene.CreateObject("CityMap"));

    CameraController& controller = *AddCameraRig(scene, Zoom(CityWidestView, CityClosestView), 15).cameraController;
    controller.initialConfig.ZoomFactor = 0.3f;
    controller.boundaryConfig.Boundary = &AddCityBoundary(scene);
    // The map's blocks are paved already.
    controller.Camera().cullingMask &= ~MaskOf(LayerEnum::QuarterGround);
}

void BuildQuarterScene(Scene& scene)
{
    AddSunAndGround(scene);
    SceneObject& stage = scene.CreateObject("Stage");
    auto& positions = stage.AddComponent<CityGroupScenePositions>();
    positions.cityGroupBackgroundContainer = &stage.CreateChild("CityGroupBackgroundContainer");
    positions.cityGroupContainer = &stage.CreateChild("CityGroupContainer");
    // Moves the container back by half the roaming size, so that an area of that size laid out
    // from the container's origin is centred in the scene.
    positions.cityGroupContainer->SetLocalPosition(OnGround(Vector2(-QuarterStage::RoamingSize / 2)));
    // The plan must hold at least one quarter, as front() on an empty list is undefined. Only the
    // layout's address is taken, so the layout has to outlive its use in the scene.
    positions.initialQuarterViewConfiguration = &LayoutOf(TownPlan::Quarters().front().Id);

    // The switch to the quarter's own framing zooms all the way in first, which must not show.
    const float view = QuarterStage::Of(QuarterSize::S2X2).WidestView;
    // Widest and closest are the same here, so there is no zoom to see until the range below takes
    // over.
    CityCameraPresenter& presenter = AddCameraRig(scene, Zoom(view, view), 9);
    *presenter.quarterModeZoomConfig = Zoom(view, QuarterClosestView);
    presenter.quarterModeBoundary = &AddQuarterBoundary(scene);
    presenter.cameraController->boundaryConfig.Boundary = presenter.quarterModeBoundary.Get();
}

template <class Installer>
void RegisterScene(const AssetReference& reference, std::string name, void (*build)(Scene&))
{
    // The factory below captures this definition by value, so it is still there when the scene is
    // asked for after this call has returned.
    const SceneDefinition scene{std::move(name), build, [](Container& container) { container.Install<Installer>(); }};
    Assets::Instance().Register<SceneDefinition>(reference.Address, [scene] { return scene; });
}

} // namespace

void RegisterWorldScenes()
{
    const GameSceneCatalogue scenes;
    RegisterScene<CityContextInstaller>(scenes.CityScene, "CityScene", BuildCityScene);
    RegisterScene<QuarterContextInstaller>(scenes.QuarterScene, "QuarterScene", BuildQuarterScene);
}

} // namespace Zavrinto::Content
