#pragma once

#include "game/features/FeaturesFwd.h"

#include <string>

namespace Zavrinto::Game {

class ICityService {
public:
    virtual ~ICityService() = default;

    virtual void SelectCity(std::string cityDefinitionId) = 0;
    /// Drops a city that is no newer than the one held.
    virtual void UpdateCity(CityPtr cityVo) = 0;
};

} // namespace Zavrinto::Game
