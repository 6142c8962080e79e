/*
 * Builds one row per cheat from the dialog's data and hands itself to each row as the click
 * handler. A click comes back with the row, whose cheat name and changed values go to the cheat
 * service.
 */
#include "game/features/cheats/view/ServerCheatPopupPresenter.h"

#include "engine/core/Exceptions.h"
#include "engine/scene/SceneObject.h"
#include "game/features/cheats/view/ServerCheatListEntry.h"

namespace Zavrinto::Game {

void ServerCheatPopupPresenter::OnSetInitialData()
{
    for (Engine::SceneObject* child : CheatListItemRoot->Children())
        child->Destroy();
    for (const Cheat& cheat : UiData().Cheats) {
        auto& entry = Engine::Require(
            ServerListEntryTemplate.Instantiate(*CheatListItemRoot).GetComponent<ServerCheatListEntry>(),
            "The cheat's row");
        entry.Init({this, &ServerCheatPopupPresenter::OnOkClicked}, cheat);
    }
}

void ServerCheatPopupPresenter::OnOkClicked(ServerCheatListEntry& entry)
{
    _cheatService->Execute(entry.Cheat.Name, entry.Parameters);
}

} // namespace Zavrinto::Game
