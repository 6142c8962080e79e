/*
 * Answers which level a setting has, within the device's caps, and which catalogue values go with
 * it. It also passes change messages on to the callbacks of the setting concerned.
 */
#include "game/world/quality/GraphicSettingsProvider.h"

#include "game/world/quality/QualitySettingsCache.h"

namespace Zavrinto::Game {

void GraphicSettingsProvider::Initialize()
{
    using Changed = GraphicSettingsMessages::GraphicSettingsChangedMessage;
    _messageHubService.Subscribe<Changed>(
        this, [this](const Changed& message) { _settingsChangedCallbacks[message.Type].Emit(); });
}

QualitySettingValue GraphicSettingsProvider::GetSettingsValue(QualitySettingType type)
{
    return QualitySettingsCache::Instance().GetGraphicSetting(
        type, DeviceCapabilities::Instance().GetRenderingOptionCapability(type));
}

QualitySettingType GraphicSettingsProvider::GetType(QualitySettingsValueType type)
{
    using enum QualitySettingType;
    // The position is the numeric value of QualitySettingsValueType, so both orders must match;
    // at() throws beyond the sixth.
    constexpr std::array TypeMapping{AmbientOcclusion, Shadows, Vegetation, Models, FPS, TrafficSimulation};
    return TypeMapping.at(static_cast<std::size_t>(type));
}

GraphicSettingsSubValues GraphicSettingsProvider::EntryFor(QualitySettingsValueType type) const
{
    // Must come first, as size() - 1 would wrap around on an empty list. With three entries, level
    // 3 reads index 2.
    if (_settings.values.empty())
        return {};
    const auto level = static_cast<std::size_t>(GetSettingsValue(GetType(type)));
    return _settings.values[std::min(level, _settings.values.size() - 1)];
}

} // namespace Zavrinto::Game
