#pragma once

#include <memory>
#include <optional>
#include <string>

namespace Engine {
class NativeObject;
}

namespace Zavrinto::Core {

/// Where a DeviceInfoVO comes from.
class IDeviceInfoNative {
public:
    virtual ~IDeviceInfoNative() = default;

    virtual std::string GetUserAgent() = 0;
    virtual std::string GetDeviceModelIdentifier() = 0;
    virtual std::string GetDeviceOsVersion() = 0;
    virtual std::string GetDeviceOsType() = 0;
};

/// Where a DeviceInfoExtrasVO comes from.
class IDeviceInfoExtras {
public:
    virtual ~IDeviceInfoExtras() = default;

    virtual std::string GetHumanReadableDeviceName() = 0;
    virtual std::string GetDeviceBrand() = 0;
    virtual std::string GetPlatformString() = 0;
    virtual std::string GetDeviceTypeBasedOnPixelDensity() = 0;
    virtual std::string GetOsLanguage() = 0;
    virtual int GetPixelDensity() = 0;
};

/// A length on the screen in density-independent units. Zero dots per inch give the largest integer.
int ToDensityIndependentUnits(int pixels, float dotsPerInch);

/// Asks the phone's native class and the engine's screen.
class DeviceInfoAndroid final : public IDeviceInfoNative, public IDeviceInfoExtras {
public:
    static constexpr char MainNativeClassName[] = "com.zavrinto.core.deviceinfolib.DeviceInfo";

    DeviceInfoAndroid();

    std::string GetUserAgent() override;
    std::string GetDeviceModelIdentifier() override;
    std::string GetDeviceOsVersion() override;
    std::string GetDeviceOsType() override;

    /// Empty while the device list cannot be loaded.
    std::string GetHumanReadableDeviceName() override;
    std::string GetDeviceBrand() override;
    std::string GetPlatformString() override;
    std::string GetDeviceTypeBasedOnPixelDensity() override;
    std::string GetOsLanguage() override;
    int GetPixelDensity() override;

private:
    std::shared_ptr<Engine::NativeObject> _native;
    std::optional<std::string> _humanReadableName;
};

/// Fixed values, for running without the native class.
class DeviceInfoMock final : public IDeviceInfoNative, public IDeviceInfoExtras {
public:
    std::string GetUserAgent() override { return "mock-user-agent"; }
    std::string GetDeviceModelIdentifier() override { return "mock-model"; }
    std::string GetDeviceOsVersion() override { return "mock-os-version"; }
    std::string GetDeviceOsType() override { return "Editor"; }

    std::string GetHumanReadableDeviceName() override;
    std::string GetDeviceBrand() override { return "mock-brand"; }
    std::string GetPlatformString() override;
    std::string GetDeviceTypeBasedOnPixelDensity() override;
    std::string GetOsLanguage() override;
    int GetPixelDensity() override;
};

} // namespace Zavrinto::Core
