#pragma once

#include "game/network/SelectedServer.h"
#include "zavcore/ui/IUiData.h"

#include <vector>

namespace Zavrinto::Game {

struct ServerSelectionUiData : Core::IUiData {
    std::vector<ServerInfo> ServerData;
};

/// The player presets that a new player can start from, in the order of the design data.
struct PlayerPresetConstants {
    static constexpr const char* All[] = {
        "playerPreset.Quarter10Finished", "playerPreset.Quarter13Finished", "playerPreset.Quarter1Finished",
        "playerPreset.Quarter2Finished",  "playerPreset.Quarter3Finished",  "playerPreset.Quarter6Finished",
    };
};

} // namespace Zavrinto::Game
