#pragma once

#include "zavcore/message_hub/IMessage.h"

#include <optional>
#include <string>

namespace Zavrinto::Game {

/// What a developer chose in the server selection dialog.
struct ServerSelectionResultMessage : Core::IMessage {
    std::string MasterUrl;
    bool ResetGame = false;
    bool SkipTutorial = false;
    std::optional<int> InitialPlayerLevel;
    std::optional<std::string> PlayerPreset;
};

} // namespace Zavrinto::Game
