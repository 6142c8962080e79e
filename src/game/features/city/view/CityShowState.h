#pragma once

#include "engine/container/Inject.h"
#include "game/integration/state_chart/GameStates.h"

namespace Zavrinto::Core {
class ICoroutineService;
class IMessageHubService;
} // namespace Zavrinto::Core

namespace Zavrinto::Game {

class IBackButtonService;

/// Base of the states in which the player only watches the city. The back key is locked while one is active.
class CityShowState : public AActivityStateChartState {
protected:
    void OnEntry() override;
    void OnExit() override;
    void LockCamera();
    /// Completes the state, and frees the camera unless a tutorial is running.
    void EndShow();

    Engine::Inject<Core::ICoroutineService> _coroutineService;
    Engine::Inject<Core::IMessageHubService> _messageHubService;

private:
    Engine::Inject<IBackButtonService> _backButtonService;
};

} // namespace Zavrinto::Game
