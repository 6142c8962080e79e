#pragma once

#include "engine/core/OrderedMap.h"

#include <string>
#include <string_view>

namespace Zavrinto::Core {

/// The switches that this client knows, by the server's names.
namespace FeatureFlags {
inline constexpr char AbcohortFlag[] = "ABCOHORT";
/// The server spells it this way.
inline constexpr char TrafficSimulationEnabled[] = "TRAFFIC_SIMULATON_ENABLED";
inline constexpr char EndGameSurveyEnabled[] = "END_GAME_SURVEY_ENABLED";
} // namespace FeatureFlags

/// The on/off switches that the server sent last. The main context owns it.
class FeatureFlagsModel {
public:
    using Flags = Engine::OrderedMap<std::string, bool>;

    /// Replaces them all.
    void UpdateFeatureFlags(Flags flags) { _flags = std::move(flags); }
    const Flags& GetActiveFeatureFlags() const { return _flags; }
    /// False for a flag that the server did not send.
    bool IsFeatureFlagActive(std::string_view featureFlag) const { return _flags.ValueOr(featureFlag, false); }

private:
    Flags _flags;
};

} // namespace Zavrinto::Core
