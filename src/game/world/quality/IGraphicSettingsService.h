#pragma once

#include "zavcore/message_hub/IMessage.h"

#include <boost/describe/enum.hpp>

namespace Zavrinto::Game {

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

struct GraphicSettingsMessages {
    struct GraphicSettingsChangedMessage : Core::IMessage {
        QualitySettingType Type{};
        /// As chosen, which may be more than the device allows.
        QualitySettingValue Quality{};
    };
};

/// The player's graphic quality, one level per kind of setting.
class IGraphicSettingsService {
public:
    virtual ~IGraphicSettingsService() = default;

    /// The level in use: the chosen one, but no more than the device allows.
    virtual QualitySettingValue GetGraphicSetting(QualitySettingType type) const = 0;
    virtual void SetGraphicSetting(QualitySettingType type, QualitySettingValue quality) = 0;
    virtual bool IsGraphicSettingSupported(QualitySettingType type, QualitySettingValue quality) const = 0;
};

} // namespace Zavrinto::Game
