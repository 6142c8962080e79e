#pragma once

#include "engine/time/DateTime.h"
#include "game/design/DesignFwd.h"

#include <optional>
#include <vector>

namespace Zavrinto::Game {

/// What a buffed value belongs to: `BuffQuery(INCOME_AMOUNT).Definition(building).Definition(quarter)`.
class BuffQuery {
public:
    static constexpr int LoggedInPlayer = -1;

    explicit BuffQuery(BuffTypesEnum type) : Type(type) {}

    BuffQuery& Definition(const GameDefinition& definition)
    {
        Definitions.push_back(&definition);
        return *this;
    }

    /// Counts the buffs of that moment instead of the present ones.
    BuffQuery& Time(Engine::DateTime time)
    {
        _time = time;
        return *this;
    }

    std::optional<Engine::DateTime> Time() const { return _time; }

    int PlayerId = LoggedInPlayer;
    BuffTypesEnum Type;
    std::vector<const GameDefinition*> Definitions;

private:
    std::optional<Engine::DateTime> _time;
};

} // namespace Zavrinto::Game
