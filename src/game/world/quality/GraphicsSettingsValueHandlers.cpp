/*
 * Carries the quality levels into the engine: the frame rate, the shadows of lights and materials,
 * and the materials' quality with the choice of billboards. Each handler applies its setting at
 * Initialize and again from the provider's callback; the material handlers do so after scene loads
 * too. Those share one walk in the base class: an override of ApplySettings refreshes its copy of
 * the values and then calls the base, which hands each material to SetMaterial.
 */
#include "game/world/quality/GraphicsSettingsValueHandlers.h"

#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneManager.h"
#include "game/assets/MaterialCatalogue.h"
#include "game/features/city/ICitiesDataProvider.h"
#include "game/world/billboards/BillboardSwitcher.h"

#include <unordered_set>

namespace Zavrinto::Game {

using namespace Engine;

void FpsGraphicsSettingsValueHandler::Initialize()
{
    _qualitySettingsProvider.RegisterCallback(QualitySettingType::FPS,
                                              {this, &FpsGraphicsSettingsValueHandler::ApplySettings});
    ApplySettings();
}

void FpsGraphicsSettingsValueHandler::Dispose()
{
    _qualitySettingsProvider.UnregisterCallback(QualitySettingType::FPS,
                                                {this, &FpsGraphicsSettingsValueHandler::ApplySettings});
}

void FpsGraphicsSettingsValueHandler::ApplySettings()
{
    Screen::SetTargetFrameRate(_qualitySettingsProvider.GetSettings<FPSQualitySettingValues>().FPS);
}

void MaterialsSettingsValueHandlerBase::Initialize()
{
    // A loaded scene brings objects that have not had the setting yet. ApplySettings is virtual,
    // so this pointer to the base's method still runs the derived override.
    SceneManager::Instance().SceneLoaded.Add(this, &MaterialsSettingsValueHandlerBase::ApplySettings);
    ApplySettings();
    _qualitySettingsProvider.RegisterCallback(_type, {this, &MaterialsSettingsValueHandlerBase::ApplySettings});
}

void MaterialsSettingsValueHandlerBase::Dispose()
{
    SceneManager::Instance().SceneLoaded.RemoveAll(this);
    _qualitySettingsProvider.UnregisterCallback(_type, {this, &MaterialsSettingsValueHandlerBase::ApplySettings});
}

void MaterialsSettingsValueHandlerBase::ApplySettings()
{
    const MaterialCatalogue* catalogue = _materialCatalogue.TryGet();
    if (!catalogue)
        return Log::Error("Material catalogue is null");

    // Renderers may share a material with each other or with the catalogue. Inserting a pointer
    // that is already in the set gives false, so its second visit does nothing.
    std::unordered_set<const Material*> visited;
    const auto visit = [&](const MaterialPtr& material) {
        if (material && visited.insert(material.get()).second)
            SetMaterial(*material);
    };
    std::ranges::for_each(catalogue->Materials, visit);
    for (const Renderer* renderer : SceneManager::Instance().FindObjectsOfType<Renderer>(Inactive::Include))
        visit(renderer->SharedMaterial());
}

void ShadowGraphicsSettingsValueHandler::ApplySettings()
{
    // Fetched before the base walk, because SetMaterial reads this copy.
    _settings = _qualitySettingsProvider.GetSettings<ShadowQualitySettingValues>();
    const bool castsShadows = _settings.ShadowType != EShadowType::None;
    for (Light* light : SceneManager::Instance().FindObjectsOfType<Light>()) {
        light->shadows = castsShadows ? LightShadows::Hard : LightShadows::None;
        light->shadowResolution = _settings.ShadowResolution;
    }
    // With None the materials keep the keywords they had; the next level that casts shadows writes
    // them again.
    if (castsShadows)
        MaterialsSettingsValueHandlerBase::ApplySettings();
}

void ShadowGraphicsSettingsValueHandler::SetMaterial(Material& material)
{
    if (!material.HasProperty("_ReceiveShadowMode"))
        return;
    // A material without _ReceiveShadow counts as receiving. A value of about 0 turns receiving
    // off, which leaves ShadowNone as the only keyword on, whatever the shadow type.
    const bool receives =
        !material.HasProperty("_ReceiveShadow") || !Approximately(material.GetFloat("_ReceiveShadow"), 0);
    material.SetKeyword("ShadowFiltered", receives && _settings.ShadowType == EShadowType::Filtered);
    material.SetKeyword("ShadowSimple", receives && _settings.ShadowType == EShadowType::Simple);
    material.SetKeyword("ShadowNone", !receives);
}

void ModelGraphicsSettingsValueHandler::ApplySettings()
{
    _settings = _qualitySettingsProvider.GetSettings<ModelQualitySettingValues>();
    // Outside the city map the switchers are left as they are, but the materials below are still
    // updated.
    if (_citiesModel.IsInCityMode()) {
        for (BillboardSwitcher* switcher :
             SceneManager::Instance().FindObjectsOfType<BillboardSwitcher>(Inactive::Include))
            switcher->SetDisplayedAsBillboard(!_settings.DontUseBillboards);
    }
    MaterialsSettingsValueHandlerBase::ApplySettings();
}

void ModelGraphicsSettingsValueHandler::SetMaterial(Material& material)
{
    if (!material.HasProperty("_MaterialQuality"))
        return;
    // All three are written each time, so the keyword of the former quality goes off when another
    // comes on.
    material.SetKeyword("QualityLow", _settings.MaterialQuality == EMaterialQuality::Low);
    material.SetKeyword("QualityMedium", _settings.MaterialQuality == EMaterialQuality::Medium);
    material.SetKeyword("QualityHigh", _settings.MaterialQuality == EMaterialQuality::High);
}

} // namespace Zavrinto::Game
