#pragma once

#include "engine/scene/Component.h"
#include "game/features/cheats/ICheatService.h"

namespace Engine {
class Dropdown;
class InputField;
class Text;
} // namespace Engine

namespace Zavrinto::Game {

/// One parameter of a cheat: free text, or a choice among the values the server offers. A value enters the row's
/// parameters only once the developer changes it, so that the server's own default applies to the others.
class ServerCheatParam final : public Engine::Component {
public:
    Engine::Handle<Engine::Text> Name;
    Engine::Handle<Engine::InputField> Input;
    Engine::Handle<Engine::Dropdown> Dropdown;

    /// `parameters` belongs to the row, which outlives this widget.
    void Init(const CheatParam& cheatParam, CheatParameters& parameters);
};

} // namespace Zavrinto::Game
