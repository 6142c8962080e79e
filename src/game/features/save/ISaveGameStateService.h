#pragma once

#include "zavcore/message_hub/IMessage.h"

#include <cstddef>

namespace Zavrinto::Game {

struct SaveSystemMessages {
    struct SaveStateRestoredMessage : Core::IMessage {};
};

/// Writes the whole game state to a local file whenever the game pauses or quits.
class ISaveGameStateService {
public:
    virtual ~ISaveGameStateService() = default;

    virtual void SaveState() = 0;
    /// For a start without the server. Logs why, and answers false, when there is no usable file.
    virtual bool RestoreState() = 0;
    /// Puts the actions that the saved game holds unsent back among the gateway's unprocessed ones, ahead of any there,
    /// for the next login to send. Only the actions: the startup answer brings the models. An action that cannot be
    /// read is logged and left out; answers how many came back.
    virtual std::size_t RestoreUnsentActions() = 0;
    virtual void DeleteState() = 0;
};

} // namespace Zavrinto::Game
