#pragma once

#include "engine/core/OrderedMap.h"
#include "game/features/city/ICitiesDataProvider.h"
#include "zavcore/message_hub/IMessageHubService.h"

namespace Zavrinto::Game {

/// Owns the cities and the selection. Only the city, quarter, property and traffic services write to it.
class CitiesModel final : public ICitiesDataProvider {
public:
    explicit CitiesModel(Core::IMessageHubService& messageHubService) : _messageHubService(messageHubService) {}

    CityPtr SelectedCity() const override { return GetCityByDefinitionId(SelectedCityDefinitionId); }
    CityPtr GetDefaultCity() const override;
    CityPtr GetCityByEntityId(std::int64_t entityId) const override;
    CityPtr GetCityByDefinitionId(std::string_view definitionId) const override;
    std::vector<CityPtr> GetAllCities() const override { return Cities.Values(); }
    QuarterPtr SelectedQuarter() const override;
    bool ShowTraffic() const override { return _showTraffic; }
    CityGroupPtr LastVisitedCityGroup() const override { return _lastVisitedCityGroup; }
    bool IsBuildingIntroduced(BuildingType buildingType) const override;

    /// Announces a real change.
    void SetSelectedQuarter(const QuarterPtr& quarter);
    /// After the selected quarter's object was replaced, silently selects the new one.
    void RefreshSelectedQuarter();
    void SetLastVisitedCityGroup(CityGroupPtr group) { _lastVisitedCityGroup = std::move(group); }
    void SetShowTraffic(bool show) { _showTraffic = show; }

    Engine::OrderedMap<std::string, CityPtr> Cities;
    std::string SelectedCityDefinitionId;

private:
    Core::IMessageHubService& _messageHubService;
    CityGroupPtr _selectedCityGroup;
    CityGroupPtr _lastVisitedCityGroup;
    bool _showTraffic = true;
};

} // namespace Zavrinto::Game
