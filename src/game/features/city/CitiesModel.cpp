/*
 * Looks up cities and tracks which quarter is selected and which group was visited last. Selection
 * changes go out over the message hub, while lookups that find nothing return null.
 */
#include "game/features/city/CitiesModel.h"

#include "game/design/DesignIds.h"
#include "game/features/city/CityVO.h"
#include "game/features/quarter/QuarterMessages.h"
#include "game/features/quarter/QuarterVO.h"
#include "game/integration/logger/LoggerGame.h"

namespace Zavrinto::Game {

CityPtr CitiesModel::GetDefaultCity() const
{
    CityPtr city = GetCityByDefinitionId(CityConstants::Default);
    if (!city)
        Core::CoreLogger::Error(LoggerGame::Game_Error, "There is no default city defined");
    return city;
}

CityPtr CitiesModel::GetCityByEntityId(std::int64_t entityId) const
{
    for (const auto& [id, city] : Cities) {
        if (city->EntityId == entityId)
            return city;
    }
    return nullptr;
}

CityPtr CitiesModel::GetCityByDefinitionId(std::string_view definitionId) const
{
    return Cities.ValueOr(definitionId);
}

QuarterPtr CitiesModel::SelectedQuarter() const
{
    // Gives null when nothing is selected, and also when the selected group is not a quarter.
    return std::dynamic_pointer_cast<QuarterVO>(_selectedCityGroup);
}

bool CitiesModel::IsBuildingIntroduced(BuildingType buildingType) const
{
    const CityPtr city = SelectedCity();
    return city && std::ranges::count(city->IntroducedBuildings, buildingType) > 0;
}

void CitiesModel::SetSelectedQuarter(const QuarterPtr& quarter)
{
    // Deselecting passes null, and the quarter just left is remembered here. Selecting another one
    // from that state keeps it, as there is no current group to record.
    if (_selectedCityGroup)
        _lastVisitedCityGroup = _selectedCityGroup;
    if (quarter == _selectedCityGroup)
        return;

    _selectedCityGroup = quarter;
    if (quarter)
        _messageHubService.Publish(QuarterMessages::QuarterSelectedMessage{.QuarterVO = quarter});
    else
        _messageHubService.Publish(QuarterMessages::QuarterDeselectedMessage{});
}

// Finds the new object through the city's and the quarter's definition ids. Assigning the field
// directly sends no message and leaves the last visited group alone; if either lookup fails, the
// old selection stays.
void CitiesModel::RefreshSelectedQuarter()
{
    const QuarterPtr selected = SelectedQuarter();
    const CityPtr city = selected ? GetCityByDefinitionId(selected->CityDefinitionId) : nullptr;
    if (const QuarterPtr stored = city ? city->GetQuarterByDefinitionId(selected->DefinitionId()) : nullptr)
        _selectedCityGroup = stored;
}

} // namespace Zavrinto::Game
