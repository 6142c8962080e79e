#pragma once

#include "game/world/quality/DeviceCapabilities.h"

namespace Zavrinto::Game {

/// The chosen levels, kept in the preferences. A Global.
class QualitySettingsCache {
public:
    static QualitySettingsCache& Instance();

    /// Clamped to the capability; what is stored stays as it is.
    QualitySettingValue GetGraphicSetting(QualitySettingType type, const RenderingOptionCapability& capability);
    void SetGraphicSetting(QualitySettingType type, QualitySettingValue quality);

private:
    std::map<QualitySettingType, QualitySettingValue> _playerPrefCache;
};

} // namespace Zavrinto::Game
