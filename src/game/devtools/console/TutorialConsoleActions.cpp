/*
 * Drives the tutorial service from console actions, with a console variable naming the tutorial to
 * start. StartTutorial parses that variable each time it runs, so edited text counts from the next
 * start. Stopping and finishing end by publishing a message that enables the bottom interface.
 */
#include "game/devtools/console/TutorialConsoleActions.h"

#include "engine/core/EnumNames.h"
#include "engine/core/Strings.h"
#include "engine/scene/SceneManager.h"
#include "game/devtools/TutorialDebugUi.h"
#include "game/features/tutorial/ITutorialDataProvider.h"
#include "game/features/tutorial/ITutorialService.h"
#include "game/features/tutorial/TutorialMessages.h"
#include "zavcore/message_hub/IMessageHubService.h"

namespace Zavrinto::Game {

// Hands out the console's own string by reference, so readers see its present text and not a copy
// from registration.
std::string& TutorialConsoleActions::TutorialConsoleVariables::TutorialKey()
{
    return Engine::DebugConsole::Instance().Variable(TutorialKeyName, TutorialKeyDefault);
}

TutorialKeys TutorialConsoleActions::ParseTutorialKey(std::string_view text)
{
    if (const auto key = Engine::ParseEnum<TutorialKeys>(text))
        return *key;
    if (const auto number = Engine::Strings::ParseNumber<int>(text)) {
        // Comparing with the declared values, instead of casting the number, keeps a number that
        // no tutorial has from becoming a key.
        for (const TutorialKeys key : Engine::EnumValues<TutorialKeys>()) {
            if (static_cast<int>(key) == *number)
                return key;
        }
    }
    return TutorialKeys::None;
}

void TutorialConsoleActions::AddActions()
{
    using Self = TutorialConsoleActions;
    // Called for its effect alone: the variable is requested with its default before any action
    // needs it.
    TutorialConsoleVariables::TutorialKey();
    Add("Tutorial: Start", &Self::StartTutorial);
    Add("Tutorial: Stop", &Self::StopTutorial);
    Add("Tutorial: Stop and finish", &Self::StopAndFinishTutorial);
    Add("Tutorial: Finish all", &Self::FinishAllTutorials);
    Add("Toggle tutorial debug ui", &Self::ToggleTutorialDebugUi);
}

void TutorialConsoleActions::StartTutorial()
{
    const TutorialKeys key = ParseTutorialKey(TutorialConsoleVariables::TutorialKey());
    // Leaving before the stop below means that a mistyped name does not disturb a running
    // tutorial.
    if (key == TutorialKeys::None)
        return;
    // Only one tutorial scene may be loaded at a time.
    if (_tutorialDataProvider.IsTutorialRunning())
        _tutorialService.StopTutorial(true);
    // The finished mark is cleared before loading, so a tutorial completed earlier counts as
    // unfinished when it starts.
    _tutorialService.SetTutorialFinished(key, false);
    _tutorialService.LoadAndStartTutorial(key);
}

void TutorialConsoleActions::StopTutorial()
{
    _tutorialService.StopTutorial(true);
    EnableBottomInterface();
}

void TutorialConsoleActions::StopAndFinishTutorial()
{
    _tutorialService.StopAndFinishTutorial(true, true);
    EnableBottomInterface();
}

void TutorialConsoleActions::FinishAllTutorials()
{
    // The running tutorial is ended through the service first; the loop then marks those that are
    // still unfinished.
    if (_tutorialDataProvider.IsTutorialRunning())
        _tutorialService.StopAndFinishTutorial(true, true);
    for (const TutorialKeys key : Engine::EnumValues<TutorialKeys>()) {
        if (!_tutorialDataProvider.IsTutorialFinished(key))
            _tutorialService.SetTutorialFinished(key, true);
    }
    EnableBottomInterface();
}

void TutorialConsoleActions::ToggleTutorialDebugUi()
{
    // The search includes inactive objects, so a hidden panel can be found and shown again.
    // Without a panel nothing happens.
    if (auto* panel = Engine::SceneManager::Instance().FindObjectOfType<TutorialDebugUi>(Engine::Inactive::Include))
        panel->SetEnabled(!panel->IsEnabled());
}

void TutorialConsoleActions::EnableBottomInterface()
{
    _messageHubService.Publish(TutorialMessages::EnableBottomInterfaceMessage{.Enable = true});
}

} // namespace Zavrinto::Game
