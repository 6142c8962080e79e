#pragma once

#include "engine/scene/Component.h"

namespace Zavrinto::Game {

/// Restarts the TextEffect on its object, if there is one, whenever it is enabled.
class TextEffectStarter final : public Engine::Component {
protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Zavrinto::Game
