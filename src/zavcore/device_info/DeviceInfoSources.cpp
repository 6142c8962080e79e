/*
 * Answers the device questions in two ways: DeviceInfoAndroid asks the native object and the
 * engine's screen, and DeviceInfoMock gives mostly fixed values. Both take market names from a
 * device list and convert pixels with the same function. The tablet decision rests on that
 * conversion.
 */
#include "zavcore/device_info/DeviceInfoSources.h"

#include "engine/core/EnumNames.h"
#include "engine/device/NativeBridge.h"
#include "engine/device/Platform.h"
#include "engine/device/SystemInfo.h"
#include "engine/math/Numbers.h"
#include "engine/render/Screen.h"
#include "zavcore/device_info/DeviceInfoConstants.h"
#include "zavcore/device_info/DevicesList.h"

namespace Zavrinto::Core {

using namespace DeviceInfoConstants;
using namespace Engine;

namespace {

constexpr float ReferenceDotsPerInch = 160;
constexpr int SmallestTabletWidth = 600;

} // namespace

// Scales pixels to a screen of 160 dots per inch: 1080 pixels at 480 dots per inch give 1080 * 160
// / 480 = 360.
int ToDensityIndependentUnits(int pixels, float dotsPerInch)
{
    // Avoids a division by zero. The largest integer passes the tablet limit, so DeviceInfoAndroid
    // reports a tablet when the density is zero.
    if (dotsPerInch == 0)
        return std::numeric_limits<int>::max();
    // The product is formed in floating point, since a large pixel count times 160 could overflow
    // an int.
    return SaturatingCast<int>(static_cast<float>(pixels) * ReferenceDotsPerInch / dotsPerInch);
}

// The native object is fetched once here and serves every later native call of this instance.
DeviceInfoAndroid::DeviceInfoAndroid() : _native(NativeBridge::Instance().Get(MainNativeClassName)) {}

std::string DeviceInfoAndroid::GetUserAgent()
{
    return _native->Call<std::string>("GetUserAgent");
}

std::string DeviceInfoAndroid::GetDeviceModelIdentifier()
{
    return _native->Call<std::string>("GetDeviceModel");
}

std::string DeviceInfoAndroid::GetDeviceOsVersion()
{
    return _native->Call<std::string>("GetOsVersion");
}

std::string DeviceInfoAndroid::GetDeviceOsType()
{
    return PlatformAndroid;
}

std::string DeviceInfoAndroid::GetHumanReadableDeviceName()
{
    if (_humanReadableName)
        return *_humanReadableName;
    // A failed load leaves the name unset, so the next call tries again. A model that is not
    // listed is kept as its own name, and the list is not loaded again.
    if (const auto list = DevicesList::Load(AndroidDevicesListFileName))
        _humanReadableName = list->MarketNameOf(GetDeviceModelIdentifier());
    return _humanReadableName.value_or("");
}

std::string DeviceInfoAndroid::GetDeviceBrand()
{
    return _native->Call<std::string>("GetDeviceBrand");
}

std::string DeviceInfoAndroid::GetPlatformString()
{
    return PlatformAndroid;
}

std::string DeviceInfoAndroid::GetDeviceTypeBasedOnPixelDensity()
{
    // Compares a length, not dots per inch: 1600 by 2560 pixels at 320 dots per inch give 800, a
    // tablet, while 1080 by 2400 at 480 give 360, a phone.
    return GetPixelDensity() >= SmallestTabletWidth ? DeviceTypeTablet : DeviceTypePhone;
}

std::string DeviceInfoAndroid::GetOsLanguage()
{
    return _native->Call<std::string>("GetOsLanguage");
}

int DeviceInfoAndroid::GetPixelDensity()
{
    // Taking the smaller side gives the same result in portrait and landscape.
    return ToDensityIndependentUnits(std::min(Screen::Width(), Screen::Height()), Screen::Dpi());
}

std::string DeviceInfoMock::GetHumanReadableDeviceName()
{
    const auto list = DevicesList::Load(MockDevicesListFileName);
    // With a list that does not name "mock-model", the answer is "mock-model" itself; the fixed
    // name appears only when no list loads.
    return list ? list->MarketNameOf(GetDeviceModelIdentifier()) : "mock-device-name";
}

std::string DeviceInfoMock::GetPlatformString()
{
    switch (Platform::Current()) {
    case RuntimePlatform::IOS: return PlatformIos;
    case RuntimePlatform::Other: return PlatformDesktop;
    // Any platform not named above counts as Android.
    default: return PlatformAndroid;
    }
}

std::string DeviceInfoMock::GetDeviceTypeBasedOnPixelDensity()
{
    return DeviceTypeTablet;
}

std::string DeviceInfoMock::GetOsLanguage()
{
    return EnumName(SystemInfo::Instance().Language);
}

int DeviceInfoMock::GetPixelDensity()
{
    return ToDensityIndependentUnits(Screen::Width(), Screen::Dpi());
}

} // namespace Zavrinto::Core
