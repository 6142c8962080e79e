#pragma once

#include "engine/device/NativeObject.h"

#include <string_view>

namespace Engine {

/// Stands in for the class that describes the phone. It answers from SystemInfo.
class DeviceInfoStandIn final : public NativeObject {
public:
    static constexpr std::string_view ClassName = "com.zavrinto.core.deviceinfolib.DeviceInfo";

    DeviceInfoStandIn();
};

} // namespace Engine
