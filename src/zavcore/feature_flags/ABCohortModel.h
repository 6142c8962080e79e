/*
 * Keeps two independent sets of data: the test names added by the client, which only grow, and the
 * groups, which are replaced as a whole. Neither update touches the other, so a listed test may
 * have no group.
 */
#pragma once

#include "zavcore/feature_flags/IABCohortModel.h"

#include <optional>
#include <string_view>

namespace Zavrinto::Core {

/// Holds the player's A/B-test groups. The main context owns it.
class ABCohortModel final : public IABCohortModel {
public:
    void AddActiveAbTests(const std::vector<std::string>& testNames) override;
    const std::vector<std::string>& ActiveAbTests() const override { return _activeTests; }
    void UpdateAbTests(GroupsByTest groups) override { _groups = std::move(groups); }
    const GroupsByTest& GetActiveAbTests() const override { return _groups; }

    bool HasGroupForTest(std::string_view testName) const { return _groups.contains(testName); }
    // Nothing means that the test has no entry; an entry with an empty group name still comes back
    // as a text.
    std::optional<std::string> GetGroupForTest(std::string_view testName) const;

private:
    std::vector<std::string> _activeTests;
    GroupsByTest _groups;
};

} // namespace Zavrinto::Core
