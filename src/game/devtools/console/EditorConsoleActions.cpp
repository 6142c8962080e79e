/*
 * Adds one console action that unloads all UI on the three popup layers it lists; other layers are
 * not asked to unload.
 */
#include "game/devtools/console/EditorConsoleActions.h"

#include "game/ui/registry/UiLayers.h"
#include "zavcore/ui/IUiService.h"

namespace Zavrinto::Game {

void EditorConsoleActions::AddActions()
{
    Add("Editor: Reload Popup Templates", &EditorConsoleActions::ReloadPopupTemplates);
}

void EditorConsoleActions::ReloadPopupTemplates()
{
    for (const Core::UiLayerDefinition* layer :
         {&UiLayers::PortraitPopups, &UiLayers::Popups, &UiLayers::PopupsForeground})
        _uiService.UnloadAllUiOnLayer(*layer);
}

} // namespace Zavrinto::Game
