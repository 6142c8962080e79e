/*
 * Loads a device list from the resources and looks up market names in it. Load builds the path,
 * reads the text and parses it into a list that the caller then owns, as nothing is cached here.
 */
#include "zavcore/device_info/DevicesList.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "zavcore/device_info/DeviceInfoConstants.h"
#include "zavcore/json/JsonRecord.h"

#include <fmt/format.h>

namespace Zavrinto::Core {

// The JSON keys are these exact names, including the lower-case "devices".
BOOST_DESCRIBE_STRUCT(DeviceName, (), (Model, MarketName))
BOOST_DESCRIBE_STRUCT(DevicesList, (), (devices))

std::string DevicesList::GetFilePath(std::string_view listName)
{
    return std::string(DeviceInfoConstants::ResourceRelativePath).append(listName);
}

std::optional<DevicesList> DevicesList::Load(std::string_view listName)
{
    const auto text = Engine::Resources::LoadText(GetFilePath(listName));
    if (!text)
        return std::nullopt;
    try {
        // Broken JSON and JSON of the wrong shape both throw std::invalid_argument, so one handler
        // covers them.
        return Json::Deserialize<DevicesList>(*text);
    } catch (const std::invalid_argument& error) {
        Engine::Log::Error(fmt::format("The device list {} is damaged: {}", listName, error.what()));
        return std::nullopt;
    }
}

std::string DevicesList::MarketNameOf(const std::string& model) const
{
    // The match is exact and case-sensitive, and the first of several equal models wins.
    const auto found = std::ranges::find(devices, model, &DeviceName::Model);
    return found == devices.end() ? model : found->MarketName;
}

} // namespace Zavrinto::Core
