/*
 * Joins the stored levels to the device's limits: reads pass the capability on to the cache, while
 * writes store a level and then announce it on the hub.
 */
#include "game/world/quality/GraphicSettingsService.h"

#include "engine/render/Graphics.h"

namespace Zavrinto::Game {

void GraphicSettingsService::Initialize()
{
    if (_deviceCapabilities.IsLowMemory())
        Engine::Graphics::Settings().GlobalMipLimit = 1;

    using enum QualitySettingType;
    const QualitySettingValue overall = GetGraphicSetting(Overall);
    // AmbientOcclusion is not in the list and keeps its own stored level.
    for (const QualitySettingType type : {Shadows, Vegetation, TargetResolution, Models, FPS, TrafficSimulation})
        SetGraphicSetting(type, overall);
}

QualitySettingValue GraphicSettingsService::GetGraphicSetting(QualitySettingType type) const
{
    return _qualitySettings.GetGraphicSetting(type, _deviceCapabilities.GetRenderingOptionCapability(type));
}

void GraphicSettingsService::SetGraphicSetting(QualitySettingType type, QualitySettingValue quality)
{
    // Stored before the message goes out, so a listener that reads the level back finds the new
    // one.
    _qualitySettings.SetGraphicSetting(type, quality);
    _messageHubService.Publish(
        GraphicSettingsMessages::GraphicSettingsChangedMessage{.Type = type, .Quality = quality});
}

bool GraphicSettingsService::IsGraphicSettingSupported(QualitySettingType type, QualitySettingValue quality) const
{
    // Relies on the enum rising from Low to Ultra.
    return quality <= _deviceCapabilities.GetRenderingOptionCapability(type).maxCapability;
}

} // namespace Zavrinto::Game
