#pragma once

#include "game/design/DesignFwd.h"
#include "game/devtools/console/ConsoleActionGroup.h"

#include <vector>

namespace Zavrinto::Game {

class IResourceConsoleActions;

/// Grants managers the player lacks, through their unlock resources.
class ManagerConsoleActions final : public ConsoleActionGroup {
public:
    explicit ManagerConsoleActions(IResourceConsoleActions& resourceConsoleActions)
        : _resourceConsoleActions(resourceConsoleActions)
    {}

    void UnlockAll();
    void UnlockOneRandom();
    void UnlockNextForQuarter();

    /// In the order of the design data.
    static std::vector<const ManagerDefinition*> MissingManagers();

private:
    void AddActions() override;
    void Unlock(const ManagerDefinition& manager);

    IResourceConsoleActions& _resourceConsoleActions;
};

} // namespace Zavrinto::Game
