#pragma once

#include "engine/container/Inject.h"
#include "game/world/quality/GraphicSettingsProvider.h"

namespace Zavrinto::Game {

class ICitiesDataProvider;
struct MaterialCatalogue;

/// Keeps the engine's target frame rate at the level's.
class FpsGraphicsSettingsValueHandler final : public Engine::Owner,
                                              public Engine::IInitializable,
                                              public Engine::IDisposable {
public:
    explicit FpsGraphicsSettingsValueHandler(GraphicSettingsProvider& qualitySettingsProvider)
        : _qualitySettingsProvider(qualitySettingsProvider)
    {}

    void Initialize() override;
    void Dispose() override;

private:
    void ApplySettings();

    GraphicSettingsProvider& _qualitySettingsProvider;
};

/// Applies one setting to every material: at the start, when it changes, and after each scene load.
class MaterialsSettingsValueHandlerBase : public Engine::Owner,
                                          public Engine::IInitializable,
                                          public Engine::IDisposable {
public:
    void Initialize() override;
    void Dispose() override;

protected:
    MaterialsSettingsValueHandlerBase(GraphicSettingsProvider& qualitySettingsProvider, QualitySettingType type)
        : _qualitySettingsProvider(qualitySettingsProvider), _type(type)
    {}

    /// Calls SetMaterial once for each material of the catalogue and of every renderer.
    virtual void ApplySettings();
    virtual void SetMaterial(Engine::Material& material) = 0;

    GraphicSettingsProvider& _qualitySettingsProvider;

private:
    QualitySettingType _type;
    Engine::Inject<MaterialCatalogue> _materialCatalogue;
};

class ShadowGraphicsSettingsValueHandler final : public MaterialsSettingsValueHandlerBase {
public:
    explicit ShadowGraphicsSettingsValueHandler(GraphicSettingsProvider& qualitySettingsProvider)
        : MaterialsSettingsValueHandlerBase(qualitySettingsProvider, QualitySettingType::Shadows)
    {}

private:
    void ApplySettings() override;
    void SetMaterial(Engine::Material& material) override;

    ShadowQualitySettingValues _settings;
};

/// Sets the materials' quality, and on the city map chooses between billboards and meshes.
class ModelGraphicsSettingsValueHandler final : public MaterialsSettingsValueHandlerBase {
public:
    ModelGraphicsSettingsValueHandler(GraphicSettingsProvider& qualitySettingsProvider,
                                      const ICitiesDataProvider& citiesModel)
        : MaterialsSettingsValueHandlerBase(qualitySettingsProvider, QualitySettingType::Models),
          _citiesModel(citiesModel)
    {}

private:
    void ApplySettings() override;
    void SetMaterial(Engine::Material& material) override;

    const ICitiesDataProvider& _citiesModel;
    ModelQualitySettingValues _settings;
};

} // namespace Zavrinto::Game
