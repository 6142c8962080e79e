#pragma once

#include "game/devtools/console/ConsoleActionGroup.h"
#include "game/features/tutorial/TutorialKeys.h"

namespace Zavrinto::Core {
class IMessageHubService;
}

namespace Zavrinto::Game {

class ITutorialDataProvider;
class ITutorialService;

/// Starts, stops and finishes the tutorial named by the console's "Tutorial Id", and shows the tutorial's debug panel.
class TutorialConsoleActions final : public ConsoleActionGroup {
public:
    struct TutorialConsoleVariables {
        static constexpr char TutorialKeyName[] = "Tutorial Id";
        static constexpr char TutorialKeyDefault[] = "MainTutorial";
        static std::string& TutorialKey();
    };

    TutorialConsoleActions(ITutorialService& tutorialService, ITutorialDataProvider& tutorialDataProvider,
                           Core::IMessageHubService& messageHubService)
        : _tutorialService(tutorialService),
          _tutorialDataProvider(tutorialDataProvider),
          _messageHubService(messageHubService)
    {}

    /// A name in exact case, or the number of a tutorial; None for anything else.
    static TutorialKeys ParseTutorialKey(std::string_view text);

    /// Stops a running tutorial first. None starts nothing.
    void StartTutorial();
    void StopTutorial();
    void StopAndFinishTutorial();
    void FinishAllTutorials();
    void ToggleTutorialDebugUi();

private:
    void AddActions() override;
    void EnableBottomInterface();

    ITutorialService& _tutorialService;
    ITutorialDataProvider& _tutorialDataProvider;
    Core::IMessageHubService& _messageHubService;
};

} // namespace Zavrinto::Game
