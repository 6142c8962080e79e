/*
 * Turns the models into templates and registers them under the addresses by which views look them
 * up. A registered builder holds its own copy of the model and fills a root object with a still
 * body, then a moving part that has its motion attached. Buildings also get a billboard id and an
 * animated shopkeeper. Sites and decorations are addressed through one helper, both when they are
 * registered and when callers ask for them, which keeps the two in step.
 */
#include "content/meshes/WorldArt.h"

#include "content/kit/MeshObjects.h"
#include "content/meshes/Models.h"
#include "content/meshes/Scenery.h"
#include "content/meshes/Sites.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/animation/Animator.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/features/building/view/BuildingViewFactory.h"
#include "game/features/property/view/PropertyViewFactory.h"
#include "game/features/quarter/view/QuarterViewFactory.h"
#include "game/features/structure/view/StructureViewFactory.h"
#include "game/world/billboards/BillboardGuidHolder.h"
#include "game/world/effects/KestroMaterialSetter.h"
#include "game/world/effects/Motions.h"

#include <fmt/format.h>

namespace Zavrinto::Content {

using namespace Engine;
using namespace Game;

namespace {

// A full turn takes 18 seconds.
constexpr float SpinDegreesPerSecond = 20;
constexpr Vector3 ShopkeeperPlace{6.4f, 0, -7.2f};
constexpr std::array ShopkeeperShirts{Palette::Red, Palette::Teal, Palette::Orange, Palette::Purple, Palette::Green};

AssetReference ArtAddress(std::string_view path)
{
    return {fmt::format("Assets/Content/ArtAssets/Idle/{}{}", path, BuildingViewFactory::TemplateSuffix)};
}

void SetInMotion(SceneObject& part, Motion motion)
{
    // The part must already stand at its pivot, since the motion is added to the object as placed.
    switch (motion) {
    case Motion::Spin: part.AddComponent<SimpleRotate>().rotationSpeed = SpinDegreesPerSecond; break;
    case Motion::Slew: {
        auto& crane = part.AddComponent<RandomCraneRotation>();
        crane.minSecondsInRotation = 2;
        crane.maxRotation = 90;
        crane.rotationCurve = AnimationCurve::Eased(Ease::InOutSine);
        break;
    }
    case Motion::Float:
        // Rises by 0.3 and returns in 2.6 seconds. The first and last keys are equal, so the loop
        // has no jump. The heights start from 0, which fits the boats' pivot.
        part.AddComponent<AnimationPlayer>(
            AnimationClip("Float").Track(Animated::LocalY(part), {{0, 0}, {1.3f, 0.3f}, {2.6f, 0}}).Loop());
        break;
    }
}

void AddModel(SceneObject& root, const Model& model, Faces faces)
{
    if (model.Body)
        AddMesh(root, model.AssetId, model.Body, faces);
    if (!model.Moving)
        return;

    // A child of its own, so that it can move while the body stays. The choice of faces is passed
    // on for the body alone.
    SceneObject& part = AddMesh(root, model.AssetId + "_moving", model.Moving->Draw).Object();
    // The mesh is drawn around its origin, so placing the object at the pivot makes it turn about
    // the right point.
    part.SetLocalPosition(model.Moving->Pivot);
    SetInMotion(part, model.Moving->Moves);
}

/// Follows the mesh, so that editing a building makes its cached billboard stale.
std::string GuidOf(const Mesh& mesh)
{
    const std::vector<MeshVertex>& vertices = mesh.Vertices();
    const std::string_view bytes(reinterpret_cast<const char*>(vertices.data()), vertices.size() * sizeof(MeshVertex));
    const std::uint64_t hash = std::hash<std::string_view>()(bytes);
    // The hash's 64 bits are split into its top 16 and lower 48, which fill the groups of 4 and 12
    // digits. The vertex count fills the first group: 1000 gives 000003e8.
    return fmt::format("{:08x}-0000-0000-{:04x}-{:012x}", vertices.size(), hash >> 48, hash & 0xFFFF'FFFF'FFFF);
}

void AddShopkeeper(SceneObject& root, std::size_t outfit)
{
    // The outfit indexes the shirts unchecked, so callers must keep it below their number. It is
    // captured by value and is also part of the mesh's name, as each shirt makes a different mesh.
    const auto draw = [outfit](Pen pen) { Scenery::Person(pen.Scaled(1.15f), ShopkeeperShirts[outfit]); };
    SceneObject& character = root.CreateChild("Shopkeeper");
    character.SetLocalPosition(ShopkeeperPlace);
    MeshRenderer& renderer = AddMesh(character, fmt::format("shopkeeper_{}", outfit), draw);
    renderer.shadowCastingMode = ShadowCastingMode::Off;

    // The clips move this inner object, so the place given to the character itself is left alone.
    SceneObject& body = renderer.Object();
    auto& animator = character.AddComponent<Animator>();
    // Idle sets the height to 0 because work can be left in the middle of a hop, and the figure
    // would otherwise hang in the air.
    animator.AddState(AnimationClip("idle")
                          .Set(Animated::LocalY(body), 0)
                          .Track(Animated::LocalAngles(body), {{0, {0, -70, 0}}, {2, {0, -20, 0}}, {4, {0, -70, 0}}})
                          .Loop());
    // Two hops of 0.6 a second, with a lean from one side to the other and back. Both tracks last
    // one second and end as they began.
    animator.AddState(
        AnimationClip("work")
            .Track(Animated::LocalY(body),
                   {{0, 0}, {0.25f, 0.6f, Ease::OutQuad}, {0.5f, 0}, {0.75f, 0.6f, Ease::OutQuad}, {1, 0}})
            .Track(Animated::LocalAngles(body), {{0, {0, -45, -7}}, {0.5f, {0, -45, 7}}, {1, {0, -45, -7}}})
            .Loop());
}

void RegisterTemplate(std::string address, std::string name, Template::Builder build)
{
    Assets::Instance().RegisterTemplate(std::move(address), Template(std::move(name), std::move(build)));
}

void RegisterModel(std::string address, const Model& model, Faces faces)
{
    RegisterTemplate(std::move(address), model.AssetId,
                     [model, faces](SceneObject& root) { AddModel(root, model, faces); });
}

void RegisterBuilding(const Model& model, std::size_t outfit)
{
    RegisterTemplate(BuildingViewFactory::GetTemplatePath(model.AssetId), model.AssetId,
                     [model, outfit](SceneObject& root) {
                         AddModel(root, model, Faces::Seen);
                         // Has to come before the shopkeeper is added, whose renderer is also a
                         // child of the root. At this point the building's own mesh is the one to
                         // find.
                         MeshRenderer& body = Require(root.GetComponentInChildren<MeshRenderer>(), "A building's body");
                         body.Object().AddComponent<KestroMaterialSetter>();
                         root.AddComponent<BillboardGuidHolder>().Guid = GuidOf(*body.SharedMesh());
                         AddShopkeeper(root, outfit);
                     });
}

void RegisterSites()
{
    // Uses the same pivot from which the site derives the height of its mast.
    const MovingPart jib{Sites::CraneJib, Motion::Slew, Sites::CranePivot};
    RegisterModel(WorldArt::ConstructionSite().Address, {"construction_site", Sites::ConstructionSite, jib},
                  Faces::Seen);
    RegisterModel(WorldArt::StructureSite().Address, {"structure_site", Sites::StakedPlot}, Faces::Seen);
    RegisterModel(WorldArt::WaterSite().Address, {"water_site", Sites::Buoys}, Faces::Seen);
    RegisterTemplate(WorldArt::GroundPlane().Address, "ground_plane",
                     [](SceneObject& root) { AddFlatMesh(root, "forecourt", Sites::Forecourt); });
}

template <class Factory>
void RegisterEmptyPlot(void (*plot)(Pen, Vector2))
{
    // The plot is drawn around its centre, so the pen moves by half a side and the ground runs
    // from the root's corner towards +x and +z.
    constexpr float Side = 3 * PlotSize;
    const Model model{Factory::FallbackPlaceholderAssetId,
                      [plot](Pen pen) { plot(pen.At(Side / 2, 0, Side / 2), {Side, Side}); }};
    RegisterModel(Factory::GetTemplatePath(model.AssetId), model, Faces::Seen);
}

} // namespace

AssetReference WorldArt::ConstructionSite()
{
    return ArtAddress("Sites/construction_site");
}

AssetReference WorldArt::StructureSite()
{
    return ArtAddress("Sites/structure_site");
}

AssetReference WorldArt::WaterSite()
{
    return ArtAddress("Sites/water_site");
}

AssetReference WorldArt::GroundPlane()
{
    return ArtAddress("Sites/ground_plane");
}

AssetReference WorldArt::Of(Decoration decoration)
{
    // The list must follow the order of the enum, as the value is used as an index. A value past
    // the end throws std::out_of_range.
    return ArtAddress("Decorations/" + DecorationModels().at(std::size_t(decoration)).AssetId);
}

void RegisterWorldArt()
{
    // The shirts repeat after five buildings: index 5 wears the first one again.
    for (std::size_t index = 0; index < BuildingModels().size(); ++index)
        RegisterBuilding(BuildingModels()[index], index % ShopkeeperShirts.size());
    for (const Model& model : StructureModels())
        RegisterModel(StructureViewFactory::GetTemplatePath(model.AssetId), model, Faces::Seen);
    // Layouts may turn a decoration, so it keeps its back.
    for (const Model& model : DecorationModels())
        RegisterModel(ArtAddress("Decorations/" + model.AssetId).Address, model, Faces::All);

    RegisterSites();
    RegisterEmptyPlot<QuarterViewFactory>(Scenery::EmptyQuarter);
    RegisterEmptyPlot<PropertyViewFactory>(Scenery::EmptyProperty);
}

} // namespace Zavrinto::Content
