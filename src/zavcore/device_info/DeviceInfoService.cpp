/*
 * Fills each record from the source on the first request and answers later requests with a copy of
 * the kept record. The two records are cached apart, so forcing one leaves the other as it was.
 */
#include "zavcore/device_info/DeviceInfoService.h"

namespace Zavrinto::Core {
namespace {

DeviceInfoVO ReadInfo(IDeviceInfoNative& source)
{
    DeviceInfoVO info;
    info.UserAgent = source.GetUserAgent();
    info.DeviceModelIdentifier = source.GetDeviceModelIdentifier();
    info.OSType = source.GetDeviceOsType();
    info.OSVersion = source.GetDeviceOsVersion();
    return info;
}

DeviceInfoExtrasVO ReadExtras(IDeviceInfoExtras& source)
{
    // Designated initializers must follow the order in which the struct declares its fields.
    return {
        .HumanReadableDeviceName = source.GetHumanReadableDeviceName(),
        .DeviceBrand = source.GetDeviceBrand(),
        .Platform = source.GetPlatformString(),
        .DeviceTypeBaseOnPixelDensity = source.GetDeviceTypeBasedOnPixelDensity(),
        .PixelDensity = source.GetPixelDensity(),
        .OsLanguage = source.GetOsLanguage(),
    };
}

} // namespace

DeviceInfoVO DeviceInfoService::ReadDeviceInfo(bool forceUpdate)
{
    if (!_info || forceUpdate)
        _info = ReadInfo(_source);
    return *_info;
}

DeviceInfoExtrasVO DeviceInfoService::GetDeviceInfoExtras(bool forceUpdate)
{
    // Even a forced read gets the same market name once the source has found one, because the
    // source keeps it itself.
    if (!_extras || forceUpdate)
        _extras = ReadExtras(_source);
    return *_extras;
}

} // namespace Zavrinto::Core
