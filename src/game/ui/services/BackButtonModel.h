#pragma once

#include "engine/core/Handle.h"
#include "game/ui/services/IBackButtonService.h"

#include <vector>

namespace Zavrinto::Game {

struct BackButtonConsumer {
    BackButtonConsumerType Type = BackButtonConsumerType::ExitApp;
    Engine::Callback<> Action;
    /// The root of the view that registered it, if a view did.
    Engine::Handle<const Engine::SceneObject> View;
};

/// The state of the back key. The scene's context owns it.
struct BackButtonModel {
    /// In the order they registered; empty between presses.
    std::vector<BackButtonConsumer> BackButtonConsumerActions;
    /// May go below zero: a presenter with a close button releases a lock before it adds one.
    int BackButtonLockCount = 0;
};

} // namespace Zavrinto::Game
