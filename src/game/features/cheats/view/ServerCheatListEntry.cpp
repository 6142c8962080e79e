/*
 * Fills one row from a cheat: its texts, then one ServerCheatParam widget per parameter, all
 * writing into the row's own Parameters map. A click hands the whole row to the callback, which
 * reads the cheat and those values from it.
 */
#include "game/features/cheats/view/ServerCheatListEntry.h"

#include "engine/core/Exceptions.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/features/cheats/view/ServerCheatParam.h"

namespace Zavrinto::Game {

void ServerCheatListEntry::Init(Engine::Callback<ServerCheatListEntry&> onClick, const Game::Cheat& cheat)
{
    _onClick = std::move(onClick);
    RunButton->OnClick.Add(this, &ServerCheatListEntry::OnClick);

    Cheat = cheat;
    Name->SetText(cheat.Name);
    Description->SetText(cheat.Description);
    Object().SetName(cheat.Name);

    for (Engine::SceneObject* child : ContentRoot->Children())
        child->Destroy();
    for (const auto& [id, parameter] : Cheat.Params) {
        auto& widget =
            Engine::Require(ServerCheatParamTemplate.Instantiate(*ContentRoot).GetComponent<ServerCheatParam>(),
                            "The cheat parameter's widget");
        widget.Init(parameter, Parameters);
    }
}

void ServerCheatListEntry::OnClick()
{
    // The local copy keeps the callback alive even if the handler destroys this row.
    const auto onClick = _onClick;
    onClick(*this);
}

} // namespace Zavrinto::Game
