/*
 * Converts the saved state of a game in both directions: its time, cities, managers and the idle
 * calls still waiting to be processed. Reading drops cities without a known definition but throws
 * if the time is missing. Writing is static and goes through the static halves of the same
 * converters.
 */
#include "game/network/converters/GameStateDtoConverter.h"

#include "game/network/converters/CityDtoConverter.h"
#include "game/network/converters/ConversionChecks.h"
#include "game/network/converters/ManagerDtoConverter.h"
#include "game/network/converters/NetworkCallDtoConverter.h"
#include "game/network/wire/DtoConverterHelper.h"
#include "schema/gamestate.pb.h"

namespace Zavrinto::Game {

GameStateVO GameStateDtoConverter::Convert(const GameStateDTO& dto) const
{
    GameStateVO state;
    state.LastUpdate = ConversionChecks::RequireTime(dto.has_lastupdate(), dto.lastupdate(), "GameStateDTO.lastUpdate");
    for (const CityDTO& entry : dto.cities()) {
        // A null means an unknown definition, already logged. Of three cities with one unknown,
        // two are kept, in their order.
        if (CityPtr city = _cities.Convert(entry))
            state.Cities.push_back(std::move(city));
    }
    state.Managers = _managers.ConvertManagers(dto.managers());
    // The waiting calls are kept in the order of the message.
    for (const NetworkCallDTO& call : dto.unprocessedidleactions())
        state.UnprocessedIdleActions.push_back(NetworkCallDtoConverter::Convert(call));
    return state;
}

GameStateDTO GameStateDtoConverter::Convert(const GameStateVO& state)
{
    GameStateDTO dto;
    *dto.mutable_lastupdate() = DtoConverterHelper::ToTimestamp(state.LastUpdate);
    // The pointers are followed without a check, here and in the loops below, so the lists must
    // hold no null. The reader above keeps them out of Cities.
    for (const CityPtr& city : state.Cities)
        *dto.add_cities() = CityDtoConverter::Convert(*city);
    for (const ManagerPtr& manager : state.Managers)
        *dto.add_managers() = ManagerDtoConverter::Convert(*manager);
    for (const auto& call : state.UnprocessedIdleActions)
        *dto.add_unprocessedidleactions() = NetworkCallDtoConverter::Convert(*call);
    return dto;
}

} // namespace Zavrinto::Game
