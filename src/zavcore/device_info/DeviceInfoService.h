#pragma once

#include "zavcore/device_info/DeviceInfoSources.h"
#include "zavcore/device_info/IDeviceInfoService.h"

namespace Zavrinto::Core {

/// Builds the two records from the phone, and keeps them: a later rotation or language change does not show.
class DeviceInfoService final : public IDeviceInfoService {
public:
    DeviceInfoVO ReadDeviceInfo(bool forceUpdate) override;
    DeviceInfoExtrasVO GetDeviceInfoExtras(bool forceUpdate) override;

private:
    DeviceInfoAndroid _source;
    std::optional<DeviceInfoVO> _info;
    std::optional<DeviceInfoExtrasVO> _extras;
};

} // namespace Zavrinto::Core
