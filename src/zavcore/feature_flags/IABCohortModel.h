#pragma once

#include "engine/core/OrderedMap.h"

#include <string>
#include <vector>

namespace Zavrinto::Core {

/// The A/B tests that this client declares.
namespace ABTests {
inline constexpr char TestFlagTest[] = "test_flag";
inline constexpr char BoatFlag3Test[] = "boat_flag_3";
} // namespace ABTests

/// The A/B tests that the client takes part in, and the group that the server chose in each.
class IABCohortModel {
public:
    using GroupsByTest = Engine::OrderedMap<std::string, std::string>;

    virtual ~IABCohortModel() = default;

    virtual void AddActiveAbTests(const std::vector<std::string>& testNames) = 0;
    /// The names that the start-up request carries, in the order they were added.
    virtual const std::vector<std::string>& ActiveAbTests() const = 0;
    /// Replaces every placement.
    virtual void UpdateAbTests(GroupsByTest groups) = 0;
    virtual const GroupsByTest& GetActiveAbTests() const = 0;
};

} // namespace Zavrinto::Core
