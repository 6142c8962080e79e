/*
 * Answers map questions by walking a list of placeholders until one resolves to the wanted
 * definition, then reading the position, layout or terrain from it. Most lookups share Find, which
 * passes over null entries silently, while the quarter position has its own loop that reports
 * trouble. Street blocks take another path, through the street block view.
 */
#include "game/world/layout/CityGroupPositionsRegistry.h"

#include "game/design/definitions/PropertyDefinition.h"
#include "game/design/definitions/QuarterDefinition.h"
#include "game/integration/crash_report/CrashReportHandler.h"
#include <fmt/format.h>

namespace Zavrinto::Game {

using namespace Engine;

Vector3 CityGroupPositionsRegistry::GetQuarterPosition(const QuarterDefinition& quarter) const
{
    // Null entries are reported under the quarter that was asked for, since they can't tell whose
    // they were. Only those ahead of the match are seen: with null, A, null, asking for A reports
    // once and returns A's position.
    for (const auto& placeholder : quarterPlaceholders) {
        if (!placeholder) {
            Report(quarter, "is null");
            continue;
        }
        if (!SameDefinition(placeholder->QuarterDefinition(), &quarter))
            continue;
        if (!placeholder->Object().IsDestroyPending())
            return placeholder->Object().Position();
        Report(quarter, "has no transform");
        // The first match decides. A later duplicate isn't tried, and the result is the origin.
        break;
    }
    return Vector3(0);
}

Vector3 CityGroupPositionsRegistry::GetPropertyPosition(const PropertyDefinition& property) const
{
    const PropertyPlaceholder* placeholder = Find(property);
    // A real placeholder may stand at the origin too, so the result alone doesn't prove a miss.
    return placeholder ? placeholder->Object().Position() : Vector3(0);
}

const CityGroupViewConfiguration*
CityGroupPositionsRegistry::GetQuarterViewConfig(const QuarterDefinition& quarter) const
{
    const QuarterPlaceholder* placeholder = Find(quarter);
    return placeholder ? placeholder->ViewConfiguration() : nullptr;
}

const CityGroupViewConfiguration*
CityGroupPositionsRegistry::GetPropertyViewConfig(const PropertyDefinition& property) const
{
    const PropertyPlaceholder* placeholder = Find(property);
    return placeholder ? placeholder->ViewConfiguration() : nullptr;
}

SceneObject* CityGroupPositionsRegistry::GetQuarterTerrainObject(const QuarterDefinition& quarter) const
{
    const QuarterPlaceholder* placeholder = Find(quarter);
    return placeholder ? placeholder->TerrainObject() : nullptr;
}

const StreetBlock* CityGroupPositionsRegistry::GetStreetBlock(const QuarterDefinition& quarter) const
{
    return streetBlockView ? streetBlockView->GetBlock(quarter) : nullptr;
}

const QuarterPlaceholder* CityGroupPositionsRegistry::Find(const QuarterDefinition& quarter) const
{
    for (const auto& placeholder : quarterPlaceholders) {
        // The null test has to come first, because resolving the definition reads the placeholder.
        if (placeholder && SameDefinition(placeholder->QuarterDefinition(), &quarter))
            return placeholder;
    }
    return nullptr;
}

const PropertyPlaceholder* CityGroupPositionsRegistry::Find(const PropertyDefinition& property) const
{
    for (const auto& placeholder : propertyPlaceholders) {
        if (placeholder && SameDefinition(placeholder->PropertyDefinition(), &property))
            return placeholder;
    }
    return nullptr;
}

void CityGroupPositionsRegistry::Report(const QuarterDefinition& quarter, std::string_view problem) const
{
    // The exception is built only to be logged. Nothing is thrown, so the caller's loop goes on.
    _crashReportHandler->LogException(
        std::runtime_error(fmt::format("QuarterPlaceholder for [{}] {}", quarter.DefinitionId, problem)));
}

} // namespace Zavrinto::Game
