#pragma once

#include "game/features/FeaturesFwd.h"

#include <vector>

namespace Zavrinto::Game {

class IManagerService {
public:
    virtual ~IManagerService() = default;

    /// Managers that the list leaves out stay as they are.
    virtual void UpdateManagers(const std::vector<ManagerPtr>& managers) = 0;
    virtual void UnlockManager(const ManagerDefinition* definition) = 0;
    virtual void UpdateManager(ManagerPtr manager) = 0;
};

} // namespace Zavrinto::Game
