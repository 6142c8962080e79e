#pragma once

#include "game/design/DesignFwd.h"
#include "game/devtools/console/ConsoleActionGroup.h"

#include <vector>

namespace Zavrinto::Game {

class IResourceConsoleActions;

/// Unlocks properties for purchase, through their unlock resources.
class PropertyConsoleActions final : public ConsoleActionGroup {
public:
    explicit PropertyConsoleActions(IResourceConsoleActions& resourceConsoleActions)
        : _resourceConsoleActions(resourceConsoleActions)
    {}

    void UnlockAll();
    void UnlockOneRandom();
    void UnlockPlayerHome();

    /// In the order of the design data.
    static std::vector<const PropertyDefinition*> LockedProperties();

private:
    void AddActions() override;
    void Unlock(const PropertyDefinition& property);

    IResourceConsoleActions& _resourceConsoleActions;
};

} // namespace Zavrinto::Game
