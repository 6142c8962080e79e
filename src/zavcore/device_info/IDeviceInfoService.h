#pragma once

#include <string>

namespace Zavrinto::Core {

struct DeviceInfoVO {
    std::string DeviceModelIdentifier;
    std::string OSType;
    std::string OSVersion;
    std::string UserAgent;
};

struct DeviceInfoExtrasVO {
    std::string HumanReadableDeviceName;
    std::string DeviceBrand;
    std::string Platform;
    /// DeviceInfoConstants::DeviceTypePhone or DeviceTypeTablet.
    std::string DeviceTypeBaseOnPixelDensity;
    /// The screen's short side in density-independent units.
    int PixelDensity = 0;
    std::string OsLanguage;
};

/// Tells what device the game runs on. Each record is read once, and again only when forced.
class IDeviceInfoService {
public:
    virtual ~IDeviceInfoService() = default;

    virtual DeviceInfoVO ReadDeviceInfo(bool forceUpdate) = 0;
    virtual DeviceInfoExtrasVO GetDeviceInfoExtras(bool forceUpdate) = 0;
};

} // namespace Zavrinto::Core
