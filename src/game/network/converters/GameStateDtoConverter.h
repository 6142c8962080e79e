/*
 * Converts the whole game state between its wire form and its value object; reading goes through
 * the city and manager converters, while writing is static and uses no instance.
 */
#pragma once

#include "game/features/save/GameStateVO.h"

class GameStateDTO;

namespace Zavrinto::Game {

class CityDtoConverter;
class ManagerDtoConverter;

/// Reads and writes the saved game.
class GameStateDtoConverter {
public:
    GameStateDtoConverter(const CityDtoConverter& cities, const ManagerDtoConverter& managers)
        : _cities(cities), _managers(managers)
    {}

    GameStateVO Convert(const GameStateDTO& dto) const;
    static GameStateDTO Convert(const GameStateVO& state);

private:
    // Held by reference, so both must outlive this converter.
    const CityDtoConverter& _cities;
    const ManagerDtoConverter& _managers;
};

} // namespace Zavrinto::Game
