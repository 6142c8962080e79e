#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Zavrinto::Core {

struct DeviceName {
    std::string Model;
    std::string MarketName;
};

/// The names under which device models are sold, shipped as a JSON resource.
struct DevicesList {
    static std::string GetFilePath(std::string_view listName);
    /// Nothing when the resource is missing, or damaged, which is logged.
    static std::optional<DevicesList> Load(std::string_view listName);

    const std::vector<DeviceName>& Devices() const { return devices; }
    void Init(std::vector<DeviceName> names) { devices = std::move(names); }
    /// The model itself when it is not listed.
    std::string MarketNameOf(const std::string& model) const;

    std::vector<DeviceName> devices;
};

} // namespace Zavrinto::Core
