#pragma once

#include "zavcore/message_hub/IMessage.h"

namespace Zavrinto::Game {

struct SaveSystemMessages {
    struct SaveStateRestoredMessage : Core::IMessage {};
};

/// Writes the whole game state to a local file whenever the game pauses or quits.
class ISaveGameStateService {
public:
    virtual ~ISaveGameStateService() = default;

    virtual void SaveState() = 0;
    /// Logs why, and answers false, when there is no usable file.
    virtual bool RestoreState() = 0;
    virtual void DeleteState() = 0;
};

} // namespace Zavrinto::Game
