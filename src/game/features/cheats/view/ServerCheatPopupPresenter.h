#pragma once

#include "engine/container/Inject.h"
#include "engine/scene/Template.h"
#include "game/features/cheats/ServerCheatUiData.h"
#include "game/integration/ui/UiPresenterKestro.h"

namespace Zavrinto::Game {

class ServerCheatListEntry;

/// Lists the server's cheats, one row each, and runs a row's cheat with the values set in it. It stays open, so that
/// a cheat can be run again.
class ServerCheatPopupPresenter final : public UiPresenterKestro<ServerCheatUiData> {
public:
    Engine::Template ServerListEntryTemplate;
    Engine::Handle<Engine::SceneObject> CheatListItemRoot;

private:
    void OnSetInitialData() override;
    void OnOkClicked(ServerCheatListEntry& entry);

    Engine::Inject<ICheatService> _cheatService;
};

} // namespace Zavrinto::Game
