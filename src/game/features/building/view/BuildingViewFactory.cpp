/*
 * Creates building views and fills them with graphics that load asynchronously. Create returns the
 * view at once, and the graphic is attached later if the view still exists. On iOS the template is
 * instantiated straight under the building root; elsewhere it is first rendered into a billboard,
 * with characters and smoke hidden, and then attached. Construction sites and ground planes take a
 * simpler path that loads, instantiates and positions them.
 */
#include "game/features/building/view/BuildingViewFactory.h"

#include "engine/animation/Animator.h"
#include "engine/device/Platform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneManager.h"
#include "game/design/definitions/BuildingDefinition.h"
#include "game/features/city/ICitiesDataProvider.h"
#include "game/world/billboards/BillboardRenderManager.h"
#include "game/world/layout/CityGroupEntities.h"
#include "game/world/quality/GraphicSettingsProvider.h"

namespace Zavrinto::Game {

using namespace Engine;

namespace {

/// Billboards are kept for later runs, so they are never rendered at the lowest quality: this raises it for its scope.
class AtLeastMediumQuality {
public:
    // The members are initialised in the order of their declaration, so _previous is read before
    // _raised compares it. A level of Mid or above stays untouched, as does a lower one where Mid
    // is not supported.
    explicit AtLeastMediumQuality(IGraphicSettingsService& settings)
        : _settings(settings),
          _previous(settings.GetGraphicSetting(QualitySettingType::Overall)),
          _raised(_previous < QualitySettingValue::Mid &&
                  settings.IsGraphicSettingSupported(QualitySettingType::Overall, QualitySettingValue::Mid))
    {
        if (_raised)
            ApplyQualitySetting(QualitySettingValue::Mid);
    }

    ~AtLeastMediumQuality()
    {
        // Runs on every way out of the scope, but changes nothing unless the constructor raised
        // the level.
        if (_raised)
            ApplyQualitySetting(_previous);
    }

    // A copy would restore the old level a second time, perhaps while the first object still needs
    // the raised one.
    AtLeastMediumQuality(const AtLeastMediumQuality&) = delete;

private:
    void ApplyQualitySetting(QualitySettingValue level)
    {
        using enum QualitySettingType;
        for (const QualitySettingType type :
             {Shadows, AmbientOcclusion, Vegetation, TargetResolution, FPS, Models, Overall})
            _settings.SetGraphicSetting(type, level);
    }

    IGraphicSettingsService& _settings;
    QualitySettingValue _previous;
    bool _raised;
};

} // namespace

std::string BuildingViewFactory::GetBuildingViewName(const BuildingDefinition& definition)
{
    return "building_view_" + definition.AssetId();
}

std::vector<Animator*> BuildingViewFactory::GetCharacterAnimatorsOnBuilding(const SceneObject& graphic)
{
    return graphic.GetComponentsInChildren<Animator>(Inactive::Include);
}

std::vector<ParticleSystem*> BuildingViewFactory::GetParticleSystemsOnBuilding(const SceneObject& graphic)
{
    return graphic.GetComponentsInChildren<ParticleSystem>(Inactive::Include);
}

// The returned view can still be without its graphic. A caller may set its character status right
// away, because the view applies it when the components arrive.
BuildingView& BuildingViewFactory::Create(const BuildingDefinition& definition, SceneObject& parent, Vector3 position,
                                          bool saturateShader)
{
    BuildingView& view = Instantiate(parent);
    view.Object().SetName(GetBuildingViewName(definition));
    view.Object().SetPosition(position);
    SetGraphic(view, definition, saturateShader);
    return view;
}

void BuildingViewFactory::CreateConstructionSite(const AbstractEntity& entity, SceneObject& parent, Vector3 position,
                                                 Callback<SceneObject&> onCreated)
{
    InstantiateAt(entity.ConstructionSite, parent, position, std::move(onCreated));
}

void BuildingViewFactory::CreateBuildingGroundPlane(const BuildingEntity& entity, SceneObject& parent, Vector3 position)
{
    InstantiateAt(entity.BuildingGroundPlane, parent, position, nullptr);
}

void BuildingViewFactory::InstantiateAt(const AssetReference& asset, SceneObject& parent, Vector3 position,
                                        Callback<SceneObject&> onCreated)
{
    // The parent is captured by reference, which holds only because it is also the owner of the
    // load callback below: once it is gone, the callback is not run.
    const auto onLoaded = [&parent, position, onCreated](const std::shared_ptr<Template>& source) {
        if (!source)
            return;
        SceneObject& instance = source->Instantiate(parent);
        instance.SetPosition(position);
        onCreated(instance);
    };
    Assets::Instance().LoadAsync<Template>(asset.Address, {&parent, onLoaded});
}

void BuildingViewFactory::SetGraphic(BuildingView& view, const BuildingDefinition& definition, bool saturateShader)
{
    // The view is held by a handle because it can be destroyed while its graphic loads. The
    // factory, not the view, owns this callback, so the test inside is what protects against a
    // view that is gone.
    const auto onLoaded = [this, view = Handle(&view), saturateShader](const Template& graphic) {
        if (view && graphic)
            InstantiateFromTemplate(*view, graphic, saturateShader);
    };
    LoadAsset(GetTemplatePath(definition.AssetId()), {this, onLoaded}, &NoFallback, true);
}

void BuildingViewFactory::InstantiateFromTemplate(BuildingView& view, const Template& graphic, bool saturateShader)
{
    if (Platform::Current() == RuntimePlatform::IOS) {
        const SceneObject& instance = graphic.Instantiate(view.BuildingRoot());
        view.SetAnimatedComponents(GetCharacterAnimatorsOnBuilding(instance), GetParticleSystemsOnBuilding(instance));
    } else {
        InstantiateFromTemplateWithBillboards(view, graphic);
    }
    // Comes after both branches, when the graphic is already under the building root, so that
    // there is something to colour.
    _buildingViewDesaturation.SetInstantSaturation(view.Object(), saturateShader);
}

void BuildingViewFactory::InstantiateFromTemplateWithBillboards(BuildingView& view, const Template& graphic)
{
    // Instantiated without a parent, so that the billboard is made from the graphic alone; it
    // joins the view in the last step.
    SceneObject* root = &graphic.Instantiate();
    view.SetAnimatedComponents(GetCharacterAnimatorsOnBuilding(*root), GetParticleSystemsOnBuilding(*root));

    // Characters and smoke stay out of the picture.
    const BuildingView::CharacterAnimationStatus status = view.GetCharacterStatus();
    // This works only because the components were handed to the view above. For a working
    // building, the smoke goes off here and starts again when the status is put back.
    view.SetCharacterStatus(BuildingView::CharacterAnimationStatus::Hidden);
    // In a scene without a manager, root stays the plain graphic and is attached as it is.
    if (auto* manager = SceneManager::Instance().FindObjectOfType<BillboardRenderManager>()) {
        // From here on root may be a new object that holds both the graphic and its billboard, so
        // the steps below must use it and not the graphic.
        root = &CreateOrRetrieveBillboards(*manager, *root);
        root->SetParent(nullptr, Keep::WorldPose);
        ShowBillboardOnCityMap(*root);
    }
    // The status is put back whether or not a billboard was made; otherwise the characters would
    // stay hidden until the next change of status.
    view.SetCharacterStatus(status);
    root->SetParent(&view.BuildingRoot());
}

SceneObject& BuildingViewFactory::CreateOrRetrieveBillboards(BillboardRenderManager& manager, SceneObject& graphic)
{
    // Lives until the function returns, so CreateBillboard runs at the raised quality and the
    // player's level is back before the view is finished.
    const AtLeastMediumQuality quality(*_graphicSettingsService);
    const std::optional<BillboardRecord> record = manager.CreateBillboard(graphic, _citiesDataProvider->IsInCityMode());
    return record ? *record->NewRoot : graphic;
}

void BuildingViewFactory::ShowBillboardOnCityMap(const SceneObject& graphic)
{
    auto* switcher = graphic.GetComponent<BillboardSwitcher>();
    // Outside city mode the switcher is left as it is. In city mode the setting is negated:
    // DontUseBillboards true shows the model, false the billboard.
    if (switcher && _citiesDataProvider->IsInCityMode())
        switcher->SetDisplayedAsBillboard(
            !_qualitySettingsProvider->GetSettings<ModelQualitySettingValues>().DontUseBillboards);
}

} // namespace Zavrinto::Game
