#pragma once

#include <optional>
#include <string>

#include "engine/time/DateTime.h"
#include "zavcore/ui/IUiData.h"

namespace Zavrinto::Game {

/// Which ranking to show; see RankingConstants.
struct RankingUiData : Core::IUiData {
    std::string RankingName;
    std::optional<std::string> ScheduleName;
    std::optional<Engine::DateTime> StartTime;
};

} // namespace Zavrinto::Game
