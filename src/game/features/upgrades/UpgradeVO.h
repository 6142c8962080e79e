#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/time/DateTime.h"
#include "game/features/FeaturesFwd.h"
#include "zavcore/message_hub/IMessage.h"

namespace Zavrinto::Game {

/// The server's state of one timed upgrade.
struct UpgradeVO {
    const UpgradeDefinition* Definition = nullptr;
    Engine::OrderedMap<const UpgradeStatsDefinition*, int> UpgradeLevels;
    Engine::DateTime ActiveUpgradeStart;
    /// The stat whose next level is running, or null.
    const UpgradeStatsDefinition* ActiveUpgradeDefinition = nullptr;

    std::vector<const UpgradeStatsDefinition*> AllStatsDefinitions() const;
    /// 1 for a stat that the server has not reported.
    int GetLevel(const UpgradeStatsDefinition& stat) const;
    /// 1 plus every level gained in any stat.
    int GetLevel() const;
};

struct UpgradeMessages {
    struct UpgradeUpdateMessage : Core::IMessage {
        UpgradePtr UpgradeVO;
    };
};

} // namespace Zavrinto::Game
