#pragma once

#include "engine/container/Lifecycle.h"
#include "game/world/effects/FxMessages.h"
#include "game/world/effects/FxPool.h"
#include "modules/clock/IClock.h"
#include "zavcore/message_hub/IMessageHubService.h"

#include <map>

namespace Zavrinto::Game {

/// Shows the effects that FxMessages ask for, from one pool per effect, and takes them back when their time is up.
class FxPresenter final : public Engine::Component, public Engine::IInitializable, public Engine::IDisposable {
public:
    void Initialize() override;
    void Dispose() override;

private:
    void OnSpawnFxMessage(const FxMessages::SpawnFxMessage& message);
    void OnReleaseFxMessage(const FxMessages::ReleaseFxMessage& message);
    void ActivateEffect(Engine::SceneObject& effect, const FxRegistration& registration,
                        const FxMessages::SpawnFxMessage& message);
    void ScheduleEvents(Engine::SceneObject& effect, const FxRegistration& registration,
                        const FxMessages::SpawnFxMessage& message);
    void ReleaseEffect(EffectsId id, Engine::SceneObject& effect);
    void CancelDelayedCalls(int instanceId);

    Engine::Inject<FxCatalogue> _fxCatalogue;
    Engine::Inject<Modules::IClock> _clock;
    Engine::Inject<Core::IMessageHubService> _messageHubService;
    Engine::Inject<Modules::IAudioService> _audioService;
    std::map<EffectsId, FxPool> _registeredEffectsPool;
    /// By the effect's instance id.
    std::map<int, std::vector<Modules::DelayedCallPtr>> _delayedCallsPool;
};

} // namespace Zavrinto::Game
