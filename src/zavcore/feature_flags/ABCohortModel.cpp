/*
 * Collects test names and looks up the server's group for a test.
 */
#include "zavcore/feature_flags/ABCohortModel.h"

namespace Zavrinto::Core {

void ABCohortModel::AddActiveAbTests(const std::vector<std::string>& testNames)
{
    // Appends without checking for duplicates, so a name added twice is listed twice.
    _activeTests.insert(_activeTests.end(), testNames.begin(), testNames.end());
}

std::optional<std::string> ABCohortModel::GetGroupForTest(std::string_view testName) const
{
    const std::string* group = _groups.TryGet(testName);
    return group ? std::optional(*group) : std::nullopt;
}

} // namespace Zavrinto::Core
