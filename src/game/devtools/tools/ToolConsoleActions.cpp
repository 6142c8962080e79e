/*
 * Registers the console actions of the tool scenes. The UI test variant adds one action per known
 * view, each leading to Choose, which closes the current view, rewrites the shared UiTestInfo and
 * has the service open the new choice.
 */
#include "game/devtools/tools/ToolConsoleActions.h"

#include "engine/scene/SceneManager.h"
#include "game/devtools/UiTestData.h"
#include "game/devtools/tools/UiTestInfo.h"
#include "game/devtools/tools/UiTestService.h"
#include "game/integration/ui/AssetReferenceUiDefinition.h"
#include "game/shell/ApplicationService.h"

namespace Zavrinto::Game {

void ToolConsoleActions::AddActions()
{
    Add("Tools: Back to the game", &ToolConsoleActions::BackToTheGame);
}

void ToolConsoleActions::BackToTheGame()
{
    Engine::SceneManager::Instance().LoadSceneAsync(ApplicationService::MainScene, Engine::LoadSceneMode::Single);
}

void UiTestConsoleActions::AddActions()
{
    // The override replaces the base version, so it is called by name to keep the way back to the
    // game.
    ToolConsoleActions::AddActions();
    for (const AssetReferenceUiDefinition* view : AssetReferenceUiDefinition::All()) {
        // The name is captured by value because the action runs long after the loop variable is
        // gone.
        Engine::DebugConsole::Instance().AddAction(*this, TestPrefix + view->Name(),
                                                   {this, [this, name = view->Name()] { Choose(name); }});
    }
}

bool UiTestConsoleActions::Choose(const std::string& viewName)
{
    const auto views = AssetReferenceUiDefinition::All();
    const auto found = std::ranges::find(views, viewName, &AssetReferenceUiDefinition::Name);
    if (found == views.end())
        return false;
    // Closing comes before the change: CloseUi reads UiTestInfo to know which view to close.
    _uiTestService.CloseUi();
    _uiTestInfo.UiDefinition = *found;
    _uiTestInfo.UiData = UiTestData::Make(viewName, Engine::SceneManager::Instance().MainScene().Context());
    _uiTestService.OpenUi();
    return true;
}

} // namespace Zavrinto::Game
