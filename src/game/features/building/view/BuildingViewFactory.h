#pragma once

#include "game/assets/TemplateViewFactory.h"
#include "game/design/DesignFwd.h"
#include "game/features/building/view/BuildingView.h"
#include "game/world/ViewDesaturation.h"

namespace Zavrinto::Game {

class BillboardRenderManager;
class GraphicSettingsProvider;
class ICitiesDataProvider;
class IGraphicSettingsService;
struct AbstractEntity;
struct BuildingEntity;

/// Makes the views of buildings, each with a billboard where the scene can render one, and their sites and grounds.
class BuildingViewFactory final : public TemplateViewFactory<BuildingView> {
public:
    static constexpr char FolderPath[] = "Assets/Content/ArtAssets/Idle/Buildings/";

    static std::string GetTemplatePath(const std::string& assetId) { return FolderPath + assetId + TemplateSuffix; }
    static std::string GetBuildingViewName(const BuildingDefinition& definition);
    static std::vector<Engine::Animator*> GetCharacterAnimatorsOnBuilding(const Engine::SceneObject& graphic);
    static std::vector<Engine::ParticleSystem*> GetParticleSystemsOnBuilding(const Engine::SceneObject& graphic);

    /// Without `saturateShader` the building is grey.
    BuildingView& Create(const BuildingDefinition& definition, Engine::SceneObject& parent, Engine::Vector3 position,
                         bool saturateShader);
    /// These two make nothing when `parent` is gone by the time the asset arrives.
    void CreateConstructionSite(const AbstractEntity& entity, Engine::SceneObject& parent, Engine::Vector3 position,
                                Engine::Callback<Engine::SceneObject&> onCreated);
    void CreateBuildingGroundPlane(const BuildingEntity& entity, Engine::SceneObject& parent, Engine::Vector3 position);

private:
    Engine::AssetReference TemplateAssetReference() const override { return _templateCatalogue->BuildingView; }

    void InstantiateAt(const Engine::AssetReference& asset, Engine::SceneObject& parent, Engine::Vector3 position,
                       Engine::Callback<Engine::SceneObject&> onCreated);
    void SetGraphic(BuildingView& view, const BuildingDefinition& definition, bool saturateShader);
    void InstantiateFromTemplate(BuildingView& view, const Engine::Template& graphic, bool saturateShader);
    void InstantiateFromTemplateWithBillboards(BuildingView& view, const Engine::Template& graphic);
    /// Gives the object that holds the graphic and its billboard; the graphic itself when there is none.
    Engine::SceneObject& CreateOrRetrieveBillboards(BillboardRenderManager& manager, Engine::SceneObject& graphic);
    void ShowBillboardOnCityMap(const Engine::SceneObject& graphic);

    ViewDesaturation _buildingViewDesaturation;
    Engine::Inject<IGraphicSettingsService> _graphicSettingsService;
    Engine::Inject<GraphicSettingsProvider> _qualitySettingsProvider;
    Engine::Inject<ICitiesDataProvider> _citiesDataProvider;
};

} // namespace Zavrinto::Game
