#pragma once

#include "game/world/quality/IGraphicSettingsService.h"

#include <algorithm>
#include <map>

namespace Zavrinto::Game {

/// Which levels of one setting a device may use.
struct RenderingOptionCapability {
    /// The cap on the level of a player who has never chosen.
    QualitySettingValue initialMaxCapability{};
    QualitySettingValue maxCapability{};

    QualitySettingValue GetMaxCapability(QualitySettingValue value, bool initial) const
    {
        return std::min(value, initial ? initialMaxCapability : maxCapability);
    }
    bool IsQualitySupported(QualitySettingValue quality, bool initial) const
    {
        return GetMaxCapability(quality, initial) == quality;
    }
};

class IDeviceCapabilities {
public:
    virtual ~IDeviceCapabilities() = default;

    virtual RenderingOptionCapability GetRenderingOptionCapability(QualitySettingType type) const = 0;
    virtual bool SupportsFloatingPointTextures() const = 0;
    virtual bool SupportsInstancing() const = 0;
    virtual bool IsLowMemory() const = 0;
};

/// Works the capabilities out once per run. A Global.
class DeviceCapabilities final : public IDeviceCapabilities {
public:
    DeviceCapabilities();

    static DeviceCapabilities& Instance();

    RenderingOptionCapability GetRenderingOptionCapability(QualitySettingType type) const override
    {
        return _capabilityLookup.at(type);
    }
    bool SupportsFloatingPointTextures() const override;
    bool SupportsInstancing() const override;
    bool IsLowMemory() const override;

private:
    std::map<QualitySettingType, RenderingOptionCapability> _capabilityLookup;
};

} // namespace Zavrinto::Game
