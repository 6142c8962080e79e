#pragma once

#include "engine/core/Callback.h"
#include "zavcore/message_hub/IMessage.h"

namespace Engine {
class SceneObject;
}

namespace Zavrinto::Game {

/// A higher value wins.
enum class BackButtonConsumerType { ExitApp = 0, SwitchGameMode = 1, CloseDialog = 2 };

struct BackButtonMessages {
    /// The back key was pressed: whoever could react registers a consumer now.
    struct RegisterBackButtonConsumerMessage : Core::IMessage {};
};

/// Gives each press of the back key to one consumer of the highest type: of several dialogs the one in front, and
/// otherwise the first registered.
class IBackButtonService {
public:
    virtual ~IBackButtonService() = default;

    /// For this press only, so call it while RegisterBackButtonConsumerMessage is delivered.
    virtual void RegisterBackButtonConsumer(BackButtonConsumerType type, Engine::Callback<> action) = 0;
    /// The same for an open view, given by its root: among consumers of one type, the view drawn in front wins.
    virtual void RegisterBackButtonConsumer(BackButtonConsumerType type, Engine::Callback<> action,
                                            const Engine::SceneObject& view) = 0;
    /// Locks are counted; the key does nothing while the count is above zero.
    virtual void AddBackButtonLock() = 0;
    virtual void ReleaseBackButtonLock() = 0;
};

} // namespace Zavrinto::Game
