#pragma once

#include "engine/container/Container.h"
#include "engine/routines/Routine.h"
#include "game/features/tutorial/TutorialMessages.h"

namespace Zavrinto::Core {
class ICoroutineService;
class IMessageHubService;
} // namespace Zavrinto::Core

namespace Zavrinto::Game {

class IInputRestrictionService;
class ITutorialDataProvider;
class ITutorialService;

/// Has the service look for a tutorial whenever one may have become due, and keeps the list of hidden elements.
/// The main context owns it.
class TutorialListener final : public Engine::Owner, public Engine::IInitializable, public Engine::IDisposable {
public:
    TutorialListener(Core::IMessageHubService& messageHubService, ITutorialService& tutorialService,
                     ITutorialDataProvider& tutorialDataProvider, Core::ICoroutineService& coroutineService,
                     IInputRestrictionService& inputRestrictionService);

    void Initialize() override;
    void Dispose() override;
    /// Runs by itself once the first city or quarter has loaded.
    void Setup();

private:
    void SetupListeners();
    void TryStartTutorial();
    void SetUiElementVisibility(const TutorialMessages::SetUiElementVisibility& message);
    void OnSwitchStateUiOpened();
    void OnSwitchStateUiClosed();

    Core::IMessageHubService& _messageHubService;
    ITutorialService& _tutorialService;
    ITutorialDataProvider& _tutorialDataProvider;
    Core::ICoroutineService& _coroutineService;
    IInputRestrictionService& _inputRestrictionService;
};

} // namespace Zavrinto::Game
