#pragma once

#include "game/features/save/GameStateVO.h"

namespace Zavrinto::Game {

class IGameStateDataProvider {
public:
    virtual ~IGameStateDataProvider() = default;

    /// Also true after the first save of this run.
    virtual bool StartedFromRestoredState() const = 0;
    /// Also true while no state is held, which shields predictions from the server's older lists.
    virtual bool IsStoredSaveStateNewer(Engine::DateTime time) const = 0;
};

/// Holds the state last saved or restored in this run.
class GameStateModel final : public IGameStateDataProvider {
public:
    bool StartedFromRestoredState() const override { return SavedGameState.has_value(); }
    bool IsStoredSaveStateNewer(Engine::DateTime time) const override
    {
        return !SavedGameState || time <= SavedGameState->LastUpdate;
    }

    std::optional<GameStateVO> SavedGameState;
};

} // namespace Zavrinto::Game
