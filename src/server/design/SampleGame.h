#pragma once

#include "schema/gamedesign.pb.h"
#include "schema/modules/shop.pb.h"
#include "schema/resource.pb.h"

#include <map>
#include <string>
#include <vector>

namespace Zavrinto::Server {

/// The game that the local server serves.
struct SampleGame {
    /// Its checksum changes with its content.
    GameDesignResponse Design;
    ShopDTO Shop;
    /// Granted to a new player. A resource with a chest trait stands for that chest.
    ResourceChangesDTO StartResources;
    /// By the chest's resource id: the contents from which each new chest gets one.
    std::map<std::string, std::vector<ResourceChangesDTO>> ChestContents;
};

/// Derives it from the tables in data/balance. Throws when one is missing or malformed.
SampleGame LoadSampleGame();

} // namespace Zavrinto::Server
