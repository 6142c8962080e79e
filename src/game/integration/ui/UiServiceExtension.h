#pragma once

#include "zavcore/ui/IUiService.h"

/// Operations on whole groups of the game's views and layers.
namespace Zavrinto::Game::UiServiceExtension {

const Core::UiDefinitions& TutorialUi();

void CloseAllExcept(Core::IUiService& uiService, const Core::UiDefinitions& views);
void CloseAllExceptTutorial(Core::IUiService& uiService);
void CloseTutorialUi(Core::IUiService& uiService);
/// Closes the dialogs and tabs that could cover what a tutorial points at.
void CloseUiBlockingTutorial(Core::IUiService& uiService);
void ChangeUILayersVisibility(Core::IUiService& uiService, bool visible);

} // namespace Zavrinto::Game::UiServiceExtension
