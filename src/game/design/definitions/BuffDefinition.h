#pragma once

#include "game/design/GameDefinition.h"

enum CalculationTypeDTO : int;

namespace Zavrinto::Game {

/// How a buff's value is applied. The names follow the wire's.
enum class BuffCalculationEnum { ADD, MULTIPLY, MULTIPLY_INDIVIDUALLY, DIVIDE_INDIVIDUALLY, UNKOWN };

/// A number that this client does not know gives UNKOWN.
constexpr BuffCalculationEnum ToBuffCalculation(CalculationTypeDTO type)
{
    const bool known = type >= 0 && type < static_cast<int>(BuffCalculationEnum::UNKOWN);
    return known ? static_cast<BuffCalculationEnum>(type) : BuffCalculationEnum::UNKOWN;
}

/// What a buff does, as managers, structures and upgrades list it.
struct BuffDefinition : GameDefinition {
    BuffCalculationEnum CalculationType = BuffCalculationEnum::ADD;
    BuffTypesEnum BuffType{};
    /// Lower orders are applied first.
    int Order = 0;
    double Value = 0;
};

} // namespace Zavrinto::Game
