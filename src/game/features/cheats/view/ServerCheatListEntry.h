#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "game/features/cheats/ICheatService.h"

namespace Engine {
class Button;
class Text;
} // namespace Engine

namespace Zavrinto::Game {

/// One cheat of the server cheat dialog, with a widget per parameter and a button that runs it. It keeps its values,
/// so that the cheat can be run again.
class ServerCheatListEntry final : public Engine::Component {
public:
    Engine::Handle<Engine::Button> RunButton;
    Engine::Handle<Engine::Text> Name;
    Engine::Handle<Engine::Text> Description;
    Engine::Handle<Engine::SceneObject> ContentRoot;
    Engine::Template ServerCheatParamTemplate;

    Cheat Cheat;
    /// The values the developer has changed, by parameter id.
    CheatParameters Parameters;

    void Init(Engine::Callback<ServerCheatListEntry&> onClick, const Game::Cheat& cheat);

private:
    void OnClick();

    Engine::Callback<ServerCheatListEntry&> _onClick;
};

} // namespace Zavrinto::Game
