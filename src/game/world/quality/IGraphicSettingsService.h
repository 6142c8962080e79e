#pragma once

#include <boost/describe/enum.hpp>

namespace Zavrinto::Game {

/// The names are part of the preference keys.
enum class QualitySettingType {
    AmbientOcclusion,
    Shadows,
    Vegetation,
    FPS,
    Models,
    TrafficSimulation,
    TargetResolution,
    Overall
};
BOOST_DESCRIBE_ENUM(QualitySettingType, AmbientOcclusion, Shadows, Vegetation, FPS, Models, TrafficSimulation,
                    TargetResolution, Overall)

enum class QualitySettingValue { Low, Mid, High, Ultra };
BOOST_DESCRIBE_ENUM(QualitySettingValue, Low, Mid, High, Ultra)

/// The player's graphic-quality levels, within what the device can do.
class IGraphicSettingsService {
public:
    virtual ~IGraphicSettingsService() = default;

    /// The stored level, or else the device's default; never above the highest that the device supports.
    virtual QualitySettingValue GetGraphicSetting(QualitySettingType type) const = 0;
    /// Stores and announces the level as it is given.
    virtual void SetGraphicSetting(QualitySettingType type, QualitySettingValue value) = 0;
    virtual bool IsGraphicSettingSupported(QualitySettingType type, QualitySettingValue value) const = 0;
};

} // namespace Zavrinto::Game
