/*
 * Defines how the world's view templates are put together. RegisterWorldViews ties a build
 * function to each catalogue address; a build function receives an empty root, adds the view
 * component and fills in its references to child objects, collider and animator. Buildings and
 * structures share a drop animation that moves a child of the root, while quarters and properties
 * get plain containers and a low collider.
 */
#include "content/world/WorldViews.h"

#include "content/kit/MeshObjects.h"
#include "content/kit/Palette.h"
#include "content/meshes/WorldArt.h"
#include "engine/animation/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/assets/TemplateCatalogue.h"
#include "game/features/building/view/BuildingView.h"
#include "game/features/chest/view/ChestView.h"
#include "game/features/property/view/PropertyTapHandler.h"
#include "game/features/property/view/PropertyView.h"
#include "game/features/quarter/view/QuarterTapHandler.h"
#include "game/features/quarter/view/QuarterUpgradeNotificationView.h"
#include "game/features/quarter/view/QuarterView.h"
#include "game/features/structure/view/StructureTapHandler.h"
#include "game/features/structure/view/StructureView.h"

namespace Zavrinto::Content {

using namespace Engine;
using namespace Game;

namespace {

// The boxes stand on their root's origin, so each height is also the level of the top: a
// building's box rises 8 units above that of a quarter or property at the same level.
constexpr float GroupColliderHeight = 4;
constexpr float BuildingColliderHeight = 12;
constexpr float StructureColliderHeight = 6;

/// The presenters set its width and depth.
BoxCollider& AddCollider(SceneObject& root, float height)
{
    // The centre lies at half the height to put the bottom at 0: a box 12 high is centred at 6.
    // The plot's size is only the initial footprint.
    return root.AddComponent<BoxCollider>(Vector3(0, height / 2, 0), Vector3(PlotSize, height, PlotSize));
}

ParticleSystem& AddDust(SceneObject& root)
{
    auto& dust = root.CreateChild("Dust").AddComponent<ParticleSystem>();
    dust.Object().SetLocalPosition({0, 2, 0});
    // Lays the circle flat, so that the burst spreads along the ground.
    dust.Object().SetLocalRotation(Euler(90, 0, 0));
    // The drop clip starts the dust when the graphic lands; playing on enable would also raise it
    // whenever the view appears.
    dust.playOnEnable = false;
    dust.settings = {.Burst = 26,
                     .Shape = ParticleShape::Circle,
                     .ShapeScale = Vector3(PlotSize),
                     .StartLifetime = {0.5f, 0.8f},
                     .StartSpeed = {14, 24},
                     .StartSize = {2.5f, 4.5f},
                     .StartColors = {Palette::White, Palette::Cream},
                     .Drag = 4,
                     .EndSize = 1.4f,
                     .FadeOut = 0.6f};
    return dust;
}

/// On "Construct" the graphic drops from above, squashes and raises a ring of dust.
Animator& AddDropAnimation(SceneObject& root, SceneObject& graphic)
{
    // The end of the fall, the stretched pose and the dust event share this time; they have to
    // stay together for the impact to look right.
    constexpr float Landing = 0.3f;
    // The dust hangs under the root, not under the graphic, and so neither falls nor gets squashed
    // with it.
    ParticleSystem& dust = AddDust(root);
    // The fall speeds up: at 0.15 s, half of the time, the graphic has covered a quarter of the 16
    // units and is at 12. It lands stretched to 1.15 of its height, is pressed to 0.75 at 0.4 s
    // and springs back to 1 by 0.7 s, which is the clip's length.
    const AnimationClip drop = AnimationClip("Drop")
                                   .Track(Animated::LocalY(graphic), {{0, 16}, {Landing, 0, Ease::InQuad}})
                                   .Track(Animated::LocalScale(graphic), {{0, {0.6f, 0.8f, 0.6f}},
                                                                          {Landing, {0.92f, 1.15f, 0.92f}},
                                                                          {0.4f, {1.12f, 0.75f, 1.12f}},
                                                                          {0.7f, {1, 1, 1}, Ease::OutBack}})
                                   .Event(Landing, {&dust, &ParticleSystem::Play});

    auto& animator = root.AddComponent<Animator>();
    // Holds the same height and scale with which the drop ends, so the change from one state to
    // the other does not show.
    animator.AddState(AnimationClip("Standing").Set(Animated::LocalY(graphic), 0).Set(Animated::Scale(graphic), 1));
    animator.AddState(drop).When(If::Trigger("Construct")).Then("Standing");
    return animator;
}

// The graphic's root must exist before the animation is made, because the clip's tracks bind to
// that object. Root and collider stay in place while the child falls. Unlike the other views with
// a collider, this one gets no tap handler.
void BuildBuildingView(SceneObject& root)
{
    auto& view = root.AddComponent<BuildingView>();
    view.buildingRoot = &root.CreateChild("BuildingRoot");
    view.animator = &AddDropAnimation(root, *view.buildingRoot);
    view.buildingCollider = &AddCollider(root, BuildingColliderHeight);
}

// Put together like a building, with a lower box and a tap handler of its own.
void BuildStructureView(SceneObject& root)
{
    auto& view = root.AddComponent<StructureView>();
    view.structureRoot = &root.CreateChild("StructureRoot");
    view.animator = &AddDropAnimation(root, *view.structureRoot);
    view.structureCollider = &AddCollider(root, StructureColliderHeight);
    root.AddComponent<StructureTapHandler>();
}

// Buildings and upgrade notifications have separate containers, so that either group can be filled
// or cleared without touching the other.
void BuildQuarterView(SceneObject& root)
{
    auto& view = root.AddComponent<QuarterView>();
    view.buildingContainer = &root.CreateChild("BuildingContainer");
    view.upgradeNotificationContainer = &root.CreateChild("UpgradeNotificationContainer");
    view.quarterCollider = &AddCollider(root, GroupColliderHeight);
    root.AddComponent<QuarterTapHandler>();
}

void BuildPropertyView(SceneObject& root)
{
    auto& view = root.AddComponent<PropertyView>();
    view.rootContainer = &root.CreateChild("RootContainer");
    view.propertyCollider = &AddCollider(root, GroupColliderHeight);
    root.AddComponent<PropertyTapHandler>();
}

// The mesh floats 10 units up, a shaft of radius 1.2 with a head of radius 2.8. The object is
// returned so that the caller can switch each arrow by itself.
SceneObject& AddUpgradeArrow(SceneObject& parent, const std::string& name, Color color)
{
    const auto draw = [color](Pen pen) { pen.At(0, 10).Cylinder(1.2f, 3, color).Cone(2.8f, 3.5f, color); };
    return AddMesh(parent, name, draw).Object();
}

// Both arrows occupy the same spot as alternatives, green for affordable and steel for too dear.
// Their common parent allows hiding the whole notification at once.
void BuildUpgradeNotification(SceneObject& root)
{
    auto& view = root.AddComponent<QuarterUpgradeNotificationView>();
    view.contentRoot = &root.CreateChild("Content");
    view.withEnoughResourcesRoot = &AddUpgradeArrow(*view.contentRoot, "upgrade_affordable", Palette::Green);
    view.withoutEnoughResourcesRoot = &AddUpgradeArrow(*view.contentRoot, "upgrade_too_dear", Palette::Steel);
}

} // namespace

void RegisterWorldViews()
{
    // The addresses come from a default-made catalogue, so a template is found only by code that
    // uses the same addresses.
    const TemplateCatalogue catalogue;
    Assets& assets = Assets::Instance();
    assets.RegisterTemplate(catalogue.BuildingView.Address, {"BuildingView", BuildBuildingView});
    assets.RegisterTemplate(catalogue.QuarterView.Address, {"QuarterView", BuildQuarterView});
    assets.RegisterTemplate(catalogue.PropertyView.Address, {"PropertyView", BuildPropertyView});
    assets.RegisterTemplate(catalogue.StructureView.Address, {"StructureView", BuildStructureView});
    assets.RegisterTemplate(catalogue.QuarterUpgradeNotificationView.Address,
                            {"QuarterUpgradeNotificationView", BuildUpgradeNotification});
    assets.RegisterTemplate(catalogue.ChestView.Address,
                            {"ChestView", [](SceneObject& root) { root.AddComponent<ChestView>(); }});
}

} // namespace Zavrinto::Content
