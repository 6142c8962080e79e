#pragma once

#include "game/features/tutorial/TutorialStep.h"

#include <functional>

namespace Zavrinto::Game {

/// A question about the state of the game. It captures nothing mortal.
using TutorialCondition = std::function<bool()>;

/// Waits until something holds.
class WaitForConditionStep final : public TutorialStep {
public:
    TutorialCondition condition;

    Engine::Routine Run() override;
};

/// Performs its steps only if the condition holds when it is reached. An action and the restore point after it reach
/// the server one by one, so a player can come back to a request that has been met, and can't be met again.
class ConditionalStep final : public TutorialStep {
public:
    TutorialCondition condition;
    /// They lie below an inactive object, which keeps them out of the tutorial's own list.
    std::vector<Engine::Handle<TutorialStep>> steps;

    Engine::Routine Run() override;
};

} // namespace Zavrinto::Game
