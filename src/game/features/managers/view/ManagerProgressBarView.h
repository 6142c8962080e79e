#pragma once

#include "engine/scene/Component.h"
#include "game/design/DesignFwd.h"

namespace Zavrinto::Game {

class UpgradeProgressBar;

/// A manager's level, and the cards collected towards the next. The sign of `needed` is ignored, so it may be a cost.
class ManagerProgressBarView final : public Engine::Component {
public:
    Engine::Handle<UpgradeProgressBar> progressBar;

    void SetIsUpgradeable(bool isUpgradeable);
    void SetManagerLevel(int level);
    void SetMaxLevel();
    /// With nothing needed it shows the count alone.
    void SetProgress(int current, int needed);
    /// One step of a count that is running up.
    void SetSmoothProgress(float current, int needed);
    /// The player's cards against those that a level costs. A level that costs none is logged and changes nothing.
    void SetCardProgress(const ManagerDefinition& manager, const ManagerLevelDefinition& nextLevel);
};

} // namespace Zavrinto::Game
