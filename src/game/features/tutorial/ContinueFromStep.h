#pragma once

#include "game/features/input_restriction/IInputRestrictionService.h"
#include "game/features/tutorial/TutorialStep.h"

namespace Zavrinto::Game {

/// A base for steps that mark a place by a key of their own, and take all input away there.
template <class T>
class ContinueFromStep : public TutorialStep {
public:
    T saveKey{};

    const T& SaveKey() const { return saveKey; }

    Engine::Routine Run() override
    {
        _inputRestrictionService->RestrictAll();
        co_return;
    }

private:
    Engine::Inject<IInputRestrictionService> _inputRestrictionService;
};

} // namespace Zavrinto::Game
