#pragma once

#include "game/design/GameDefinition.h"

namespace Zavrinto::Game {

/// A city, which grows from its first quarter.
struct CityDefinition : GameDefinition {
    const QuarterDefinition* InitialQuarter = nullptr;
};

} // namespace Zavrinto::Game
