#pragma once

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

#include <string>

namespace Engine {
class Text;
}

namespace Zavrinto::Game {

/// One line of a read-only list of the options dialog.
class SimpleTextListEntry final : public Engine::Component {
public:
    Engine::Handle<Engine::Text> Text;

    void Init(const std::string& text);
};

} // namespace Zavrinto::Game
