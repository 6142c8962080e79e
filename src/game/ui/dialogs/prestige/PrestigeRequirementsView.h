#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

#include <cstdint>

namespace Engine {
class Text;
}

namespace Zavrinto::Game {

/// The price and the player level that a prestige level needs, each coloured by whether the player has it.
class PrestigeRequirementsView final : public Engine::Component {
public:
    Engine::Handle<Engine::Text> costText;
    Engine::Handle<Engine::Text> minInfluenceLevelText;
    Engine::Color requirementReachedColor;
    Engine::Color requirementNotReachedColor;

    void SetData(std::int64_t cost, bool hasEnoughCurrency, int requiredLevel, bool hasRequiredLevel);
};

} // namespace Zavrinto::Game
