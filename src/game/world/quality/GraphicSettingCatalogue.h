#pragma once

#include "engine/render/Light.h"
#include "engine/render/RenderTypes.h"

#include <vector>

namespace Zavrinto::Game {

enum class EShadowType { None, Simple, Filtered };
enum class EMaterialQuality { Low, Medium, High };

struct ShadowQualitySettingValues {
    EShadowType ShadowType = EShadowType::Simple;
    Engine::ShadowResolution ShadowResolution = Engine::ShadowResolution::Medium;
};

struct AmbientOcclusionQualitySettingValues {
    bool IsActive = false;
};

struct VegetationQualitySettingValues {
    bool ShowMicroVegetation = false;
    float DensityMultiplier = 1;
};

struct ModelQualitySettingValues {
    bool DontUseBillboards = false;
    EMaterialQuality MaterialQuality = EMaterialQuality::Low;
};

struct FPSQualitySettingValues {
    int FPS = 30;
};

struct TrafficSimulationSettingValues {
    bool IsTrafficEnabled = false;
};

struct TargetDPIQualitySettingValues {
    int TargetDPI = 1000;
};

/// What one quality level means for each setting.
struct GraphicSettingsSubValues {
    ShadowQualitySettingValues ShadowValues;
    AmbientOcclusionQualitySettingValues AmbientOcclusionValues;
    VegetationQualitySettingValues VegetationValues;
    ModelQualitySettingValues ModelValues;
    Game::FPSQualitySettingValues FPSQualitySettingValues;
    Game::TrafficSimulationSettingValues TrafficSimulationSettingValues;
    TargetDPIQualitySettingValues TargetResolution;
};

/// An asset, which content registers at Address.
struct GraphicSettingCatalogue {
    static constexpr char Address[] = "Catalogues/GraphicSettings";

    /// From Low to Ultra; the last also serves the levels beyond it.
    std::vector<GraphicSettingsSubValues> values;
};

/// Settings for baking a lighting look-up texture. Only art tools read them.
struct LightingLookupTextureSetting {
    Engine::TexturePtr targetTexture;
    int textureSize = 0;
    float colorGamma = 1;
    float colorMultiply = 1;
    bool preserveEnergy = true;
    float skyAddColorAmount = 0.3f;
    float directionOffsetFactor = 0;
    float maxShadowAcneBias = 1;
    float backSunlightAmount = 0;
    float translucency = 0;
    float translucencyBlur = 0;
    float shadowBiasMul = 0.1f;
    float shadowBiasPow = 1;
};

} // namespace Zavrinto::Game
