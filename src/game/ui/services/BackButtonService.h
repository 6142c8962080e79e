/*
 * Declares the service that passes a press of the back key to one registered consumer. Initialize
 * has to run before the first Tick, since it resets the model and connects the handlers that turn
 * opened and closed views into locks.
 */
#pragma once

#include "engine/container/Lifecycle.h"
#include "game/ui/services/BackButtonModel.h"

namespace Zavrinto::Core {
class IMessageHubService;
class IUiDefinition;
class IUiService;
class UiLayerDefinition;
} // namespace Zavrinto::Core

namespace Zavrinto::Game {

/// Watches the back key, except during a tutorial, and holds a lock for every view on a popup layer.
/// The scene's context owns it.
class BackButtonService final : public Engine::Owner,
                                public IBackButtonService,
                                public Engine::IInitializable,
                                public Engine::ITickable {
public:
    BackButtonService(Core::IMessageHubService& messageHubService, BackButtonModel& backButtonModel,
                      Core::IUiService& uiService);

    void Initialize() override;
    void Tick() override;

    void RegisterBackButtonConsumer(BackButtonConsumerType type, Engine::Callback<> action) override;
    void RegisterBackButtonConsumer(BackButtonConsumerType type, Engine::Callback<> action,
                                    const Engine::SceneObject& view) override;
    void AddBackButtonLock() override { ++_backButtonModel.BackButtonLockCount; }
    // Not clamped at zero: releasing before adding runs 0, -1, 0, whereas a floor would end at 1
    // and keep the key locked.
    void ReleaseBackButtonLock() override { --_backButtonModel.BackButtonLockCount; }

private:
    void OnUiOpened(const Core::IUiDefinition& view, const Core::UiLayerDefinition& layer);
    void OnUiClosed(const Core::IUiDefinition& view, const Core::UiLayerDefinition& layer);
    void RunHighestConsumer();

    Core::IMessageHubService& _messageHubService;
    // Holds the consumers and the lock count; it is owned elsewhere and must outlive this service.
    BackButtonModel& _backButtonModel;
    Core::IUiService& _uiService;
};

} // namespace Zavrinto::Game
