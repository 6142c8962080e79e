/*
 * Keeps the chosen levels in memory in front of the preferences: a type is loaded on its first
 * read, and a write goes to both.
 */
#include "game/world/quality/QualitySettingsCache.h"

#include "engine/core/EnumNames.h"
#include "engine/runtime/Runtime.h"
#include "engine/storage/Preferences.h"

namespace Zavrinto::Game {

using namespace Engine;

namespace {

// The enumerator's name is part of the key, as in GraphicSettings.Shadows, so renaming one loses
// sight of the saved level.
std::string KeyOf(QualitySettingType type)
{
    return "GraphicSettings." + EnumName(type);
}

} // namespace

QualitySettingsCache& QualitySettingsCache::Instance()
{
    return Global<QualitySettingsCache>();
}

QualitySettingValue QualitySettingsCache::GetGraphicSetting(QualitySettingType type,
                                                            const RenderingOptionCapability& capability)
{
    if (!_playerPrefCache.contains(type)) {
        // The level when none is saved: an initial capability of Ultra starts at High, one of Mid
        // at Mid.
        const auto fallback = std::min(capability.initialMaxCapability, QualitySettingValue::High);
        _playerPrefCache[type] =
            static_cast<QualitySettingValue>(Preferences::GetInt(KeyOf(type), static_cast<int>(fallback)));
    }
    // Also catches saved numbers outside the enum: -1 reads as Low.
    return std::clamp(_playerPrefCache[type], QualitySettingValue::Low, capability.maxCapability);
}

void QualitySettingsCache::SetGraphicSetting(QualitySettingType type, QualitySettingValue quality)
{
    Preferences::SetInt(KeyOf(type), static_cast<int>(quality));
    _playerPrefCache[type] = quality;
}

} // namespace Zavrinto::Game
