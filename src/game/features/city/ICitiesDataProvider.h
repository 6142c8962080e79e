#pragma once

#include "game/features/FeaturesFwd.h"

#include <string_view>
#include <vector>

namespace Zavrinto::Game {

/// The player's cities and what is open in them. Whatever is absent is null.
class ICitiesDataProvider {
public:
    virtual ~ICitiesDataProvider() = default;

    virtual CityPtr SelectedCity() const = 0;
    /// Logs an error when it is absent.
    virtual CityPtr GetDefaultCity() const = 0;
    virtual CityPtr GetCityByEntityId(std::int64_t entityId) const = 0;
    virtual CityPtr GetCityByDefinitionId(std::string_view definitionId) const = 0;
    virtual std::vector<CityPtr> GetAllCities() const = 0;
    virtual QuarterPtr SelectedQuarter() const = 0;
    bool IsInQuarterMode() const { return SelectedQuarter() != nullptr; }
    bool IsInCityMode() const { return !IsInQuarterMode(); }
    virtual bool ShowTraffic() const = 0;
    virtual CityGroupPtr LastVisitedCityGroup() const = 0;
    virtual bool IsBuildingIntroduced(BuildingType buildingType) const = 0;
};

} // namespace Zavrinto::Game
