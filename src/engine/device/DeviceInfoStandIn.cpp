/*
 * Registers five named methods that take no notice of their arguments. Each reads SystemInfo when
 * it is called, so a later change to the phone's values shows in the next answer.
 */
#include "engine/device/DeviceInfoStandIn.h"

#include "engine/device/SystemInfo.h"
#include "engine/runtime/Runtime.h"

#include <fmt/format.h>

namespace Engine {

DeviceInfoStandIn::DeviceInfoStandIn()
{
    Define("GetDeviceModel", [](const NativeArgs&) { return SystemInfo::Instance().DeviceModel; });
    Define("GetDeviceBrand", [](const NativeArgs&) { return SystemInfo::Instance().DeviceBrand; });
    Define("GetOsVersion", [](const NativeArgs&) { return SystemInfo::Instance().OperatingSystemVersion; });
    Define("GetOsLanguage", [](const NativeArgs&) { return LanguageCode(SystemInfo::Instance().Language); });
    // With system version 14 and model M the text ends in `(Linux; Android 14; M)`.
    Define("GetUserAgent", [](const NativeArgs&) {
        const SystemInfo& phone = SystemInfo::Instance();
        return fmt::format("Kestro/{} (Linux; Android {}; {})", ApplicationVersion(), phone.OperatingSystemVersion,
                           phone.DeviceModel);
    });
}

} // namespace Engine
