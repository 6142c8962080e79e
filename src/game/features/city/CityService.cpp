/*
 * Writes city selections and newer city states into the shared model, then publishes the matching
 * message, so subscribers find the model already changed.
 */
#include "game/features/city/CityService.h"

#include "game/features/city/CitiesModel.h"
#include "game/features/city/CityMessages.h"
#include "game/features/city/CityVO.h"

namespace Zavrinto::Game {

void CityService::SelectCity(std::string cityDefinitionId)
{
    _citiesModel.SelectedCityDefinitionId = std::move(cityDefinitionId);
    _messageHubService.Publish(CityMessages::CitySelectedMessage{.CityVO = _citiesModel.SelectedCity()});
}

void CityService::UpdateCity(CityPtr cityVo)
{
    const CityPtr stored = _citiesModel.GetCityByDefinitionId(cityVo->DefinitionId());
    // An equal timestamp is dropped as well, so the same state arriving twice is stored and
    // announced once.
    if (stored && stored->LastUpdate >= cityVo->LastUpdate)
        return;

    _citiesModel.Cities.insert_or_assign(cityVo->DefinitionId(), cityVo);
    // Runs between the replacement and the message, because the quarter selected so far may belong
    // to the old city object.
    _citiesModel.RefreshSelectedQuarter();
    _messageHubService.Publish(CityMessages::CityUpdatedMessage{.CityVO = cityVo});
}

} // namespace Zavrinto::Game
