/*
 * Answers questions about quarters by joining the definitions with what the cities hold, and reads
 * both anew on each call. The scope differs by question: lookups by definition search all cities,
 * counts and lists of completed quarters use the selected city, and the search for an unfinished
 * quarter uses the default one. Most list queries start from a full list and erase what doesn't
 * match, through DefinitionsWhere or CompletedQuarters. Absent quarters and levels come back as
 * null, so the queries can be chained with simple checks.
 */
#include "game/features/quarter/QuarterDataProvider.h"

#include "engine/core/Exceptions.h"
#include "game/design/IGameDefinitionDataProvider.h"
#include "game/design/definitions/QuarterComponents.h"
#include "game/design/definitions/Requirements.h"
#include "game/features/building/BuildingVO.h"
#include "game/features/city/CityVO.h"
#include "game/features/city/ICitiesDataProvider.h"
#include "game/features/player/IPlayerProfileDataProvider.h"
#include "game/features/quarter/QuarterVO.h"
#include "game/features/resources/IResourceDataProvider.h"
#include "game/shell/DPL.h"

namespace Zavrinto::Game {

using Modules::IdleNumber;

namespace {

// Finds the largest production per cycle among the buildings, optionally among automated ones
// only. With a manual building at 50 and automated ones at 20 and 30, the result is 30 for
// automated only and 50 otherwise. A null quarter or no matching building gives no value, which
// callers can tell apart from a production of zero.
std::optional<IdleNumber> MaxPerCycle(const QuarterVO* quarter, bool automatedOnly)
{
    if (!quarter)
        return std::nullopt;
    std::optional<IdleNumber> largest;
    for (const BuildingPtr& building : quarter->Buildings) {
        const ProductionVO& production = building->Production;
        if ((production.Automated || !automatedOnly) && (!largest || production.ProductionPerCycle > *largest))
            largest = production.ProductionPerCycle;
    }
    return largest;
}

} // namespace

QuarterPtr QuarterDataProvider::GetQuarterByDefinitionId(std::string_view definitionId) const
{
    for (const CityPtr& city : _cities.GetAllCities()) {
        if (QuarterPtr quarter = city->GetQuarterByDefinitionId(definitionId))
            return quarter;
    }
    return nullptr;
}

// Looks only in the selected city. An id without a quarter there gets no entry at all, not an
// empty list.
Engine::OrderedMap<std::string, std::vector<QuarterPtr>>
QuarterDataProvider::GetQuartersByDefinitionIds(const std::set<std::string>& definitionIds) const
{
    Engine::OrderedMap<std::string, std::vector<QuarterPtr>> groups;
    for (const QuarterPtr& quarter : GetQuartersFromSelectedCity()) {
        if (definitionIds.contains(quarter->DefinitionId()))
            groups[quarter->DefinitionId()].push_back(quarter);
    }
    return groups;
}

QuarterPtr QuarterDataProvider::GetQuarter(const QuarterDefinition& definition) const
{
    return GetQuarterByDefinitionId(definition.DefinitionId);
}

// Checks category and player level but not the required quarter, so it can count more than
// GetUnlockedUnbuiltQuarters would offer.
int QuarterDataProvider::GetTotalAmountOfUnlockedQuarters(QuarterCategoryEnumDTO category) const
{
    const auto unlocked =
        DefinitionsWhere([&](const auto& quarter) { return quarter.HasCategory(category) && IsUnlocked(quarter); });
    return static_cast<int>(unlocked.size());
}

int QuarterDataProvider::GetAmountCompletedQuartersInSelectedCity(OptionalCategory category) const
{
    return static_cast<int>(CompletedQuarters(category).size());
}

bool QuarterDataProvider::IsLevelEnoughToBuild(const QuarterPrestigeDefinition& prestige) const
{
    const LevelRequirement* requirement = GetRequiredLevelToBuild(prestige);
    // A level without a requirement is open to every player.
    return !requirement || DPL::PlayerProfileDataProvider().HasRequiredPlayerLevel(requirement->Min);
}

// Null has two causes: the prestige level has no construction component, or its start has no level
// requirement.
const LevelRequirement* QuarterDataProvider::GetRequiredLevelToBuild(const QuarterPrestigeDefinition& prestige) const
{
    const auto* construction = prestige.GetComponent<ConstructionDefinition>();
    return construction ? construction->Start.GetRequirement<LevelRequirement>() : nullptr;
}

const QuarterPrestigeDefinition* QuarterDataProvider::GetPrestigeDefinition(const QuarterDefinition& definition,
                                                                            int level) const
{
    const auto& levels = definition.QuarterPrestigeDefinitions;
    // The signed size keeps the comparison right for negative levels. With three levels, 0 to 2
    // give a definition, while -1 and 3 give null.
    return level >= 0 && level < std::ssize(levels) ? levels[level] : nullptr;
}

// Unlike the level requirement, the construction component is mandatory here. The result refers
// into the definition, so it must not be kept longer than that.
const ResourceChangesVO& QuarterDataProvider::GetBuildCosts(const QuarterPrestigeDefinition& prestige) const
{
    return Engine::Require(prestige.GetComponent<ConstructionDefinition>(), "The construction").Start.ResourceChanges;
}

bool QuarterDataProvider::HasEnoughCurrencyToBuild(const QuarterPrestigeDefinition& prestige) const
{
    return DPL::ResourceDataProvider().CanAfford(GetBuildCosts(prestige));
}

std::vector<QuarterPtr> QuarterDataProvider::GetQuartersFromSelectedCity() const
{
    const CityPtr city = _cities.SelectedCity();
    return city ? city->Quarters.Values() : std::vector<QuarterPtr>();
}

QuarterPtr QuarterDataProvider::GetNotCompletedQuarter() const
{
    const CityPtr city = _cities.GetDefaultCity();
    if (!city)
        return nullptr;
    for (const auto& [id, quarter] : city->Quarters) {
        if (!quarter->IsComplete())
            return quarter;
    }
    return nullptr;
}

QuarterPtr QuarterDataProvider::GetLatestCompletedQuarter(OptionalCategory category) const
{
    QuarterPtr latest;
    for (const QuarterPtr& quarter : CompletedQuarters(category)) {
        // An unset completion date compares less than any date, so such a quarter is never picked,
        // and dereferencing the date of `latest` is therefore valid. On equal dates the earlier
        // one in the list stays.
        if (quarter->QuarterCompletedDate > (latest ? *latest->QuarterCompletedDate : Engine::DateTime()))
            latest = quarter;
    }
    return latest;
}

const QuarterPrestigeDefinition*
QuarterDataProvider::GetLatestCompletedPrestigeDefinition(const QuarterVO& quarter) const
{
    if (quarter.IsComplete())
        return &quarter.PrestigeDefinition();
    // While a level is under construction, the one below it is the last completed. An unfinished
    // quarter at level 2 gives level 1, and one at level 0 asks for -1 and gets null.
    return GetPrestigeDefinition(*quarter.QuarterDefinition, quarter.PrestigeLevel - 1);
}

const QuarterDefinition* QuarterDataProvider::GetAnyUnbuiltQuarter(const Definitions& definitions) const
{
    const CityPtr city = _cities.SelectedCity();
    for (const QuarterDefinition* definition : definitions) {
        // Null entries in the list are skipped. Without a selected city nothing counts as built,
        // so the first definition that isn't null is returned.
        if (definition && !(city && city->GetQuarterByDefinitionId(*definition)))
            return definition;
    }
    return nullptr;
}

QuarterDataProvider::Definitions QuarterDataProvider::GetQuartersByRequired(const QuarterDefinition& origin) const
{
    // Compares addresses, so `origin` must be the very object that the definitions point to, not a
    // copy.
    return DefinitionsWhere([&](const auto& quarter) { return quarter.RequiredQuarter == &origin; });
}

bool QuarterDataProvider::IsRequiredQuarterBuilt(const QuarterDefinition& definition) const
{
    // Existence is enough, in any city and any state of construction. A definition with no
    // required quarter passes.
    return !definition.RequiredQuarter || GetQuarter(*definition.RequiredQuarter);
}

bool QuarterDataProvider::HasCompletedInitialQuarter() const
{
    const CityPtr city = _cities.GetDefaultCity();
    const QuarterDefinition* definition = city ? city->CityDefinition->InitialQuarter : nullptr;
    const QuarterPtr initial = definition ? GetQuarter(*definition) : nullptr;
    // A level above 0 shows that the first build was completed once, even if the quarter is now
    // being rebuilt.
    return initial && (initial->IsComplete() || initial->PrestigeLevel > 0);
}

std::vector<QuarterPtr> QuarterDataProvider::GetPrestigeableQuarters() const
{
    auto quarters = CompletedQuarters({});
    std::erase_if(quarters, [](const QuarterPtr& quarter) { return !quarter->GetNextPrestigeDefinition(); });
    return quarters;
}

bool QuarterDataProvider::ShouldPrestigeUpgradeBubbleShow(const QuarterVO* quarter) const
{
    const QuarterPrestigeDefinition* next = quarter ? quarter->GetNextPrestigeDefinition() : nullptr;
    // The order matters: `next` is non-null only for a non-null quarter, which makes the later
    // dereference valid. The last test hides the bubble for the quarter that is itself under
    // construction.
    return next && IsLevelEnoughToBuild(*next) && quarter->PrestigeLevel != MaximumPrestigeLevel &&
           quarter != GetNotCompletedQuarter().get();
}

QuarterDataProvider::Definitions
QuarterDataProvider::GetQuartersWithRequirement(const std::function<bool(const QuarterDefinition&)>& matches,
                                                const std::function<bool(const QuarterVO*)>& requiredMatches) const
{
    return DefinitionsWhere([&](const auto& quarter) {
        // Definitions without a required quarter are left out before `requiredMatches` is called,
        // so a null passed to it means that the required quarter isn't built.
        return matches(quarter) && quarter.RequiredQuarter &&
               requiredMatches(GetQuarter(*quarter.RequiredQuarter).get());
    });
}

std::optional<IdleNumber>
QuarterDataProvider::GetMaxPerCycleProductionFromAutomatedBuildings(const QuarterVO* quarter) const
{
    return MaxPerCycle(quarter, true);
}

std::optional<IdleNumber> QuarterDataProvider::GetMaxPerCycleProductionFromAllBuildings(const QuarterVO* quarter) const
{
    return MaxPerCycle(quarter, false);
}

QuarterDataProvider::Definitions QuarterDataProvider::GetUnlockedUnbuiltQuarters() const
{
    // Offers what the player could start next: not yet built in any city, its required quarter
    // present, and its first level within the player's reach.
    return DefinitionsWhere([&](const auto& quarter) {
        return !GetQuarter(quarter) && IsRequiredQuarterBuilt(quarter) && IsUnlocked(quarter);
    });
}

QuarterDataProvider::Definitions
QuarterDataProvider::DefinitionsWhere(const std::function<bool(const QuarterDefinition&)>& matches) const
{
    // A local list that is filtered in place, so the definitions themselves stay untouched and the
    // survivors keep their order.
    Definitions definitions = _definitions.GetAll<QuarterDefinition>();
    std::erase_if(definitions, [&](const QuarterDefinition* definition) { return !matches(*definition); });
    return definitions;
}

// Filters the selected city's quarters down to the completed ones. No category means that all of
// them count, and no selected city gives an empty list.
std::vector<QuarterPtr> QuarterDataProvider::CompletedQuarters(OptionalCategory category) const
{
    auto quarters = GetQuartersFromSelectedCity();
    std::erase_if(quarters, [&](const QuarterPtr& quarter) {
        return !quarter->IsComplete() || (category && !quarter->QuarterDefinition->HasCategory(*category));
    });
    return quarters;
}

bool QuarterDataProvider::IsUnlocked(const QuarterDefinition& definition) const
{
    // Only the first level counts, since that is the one a new quarter starts at. A definition
    // without levels is never unlocked.
    const QuarterPrestigeDefinition* first =
        GetPrestigeDefinition(definition, QuarterDefinition::FirstQuarterLevelIndex);
    return first && IsLevelEnoughToBuild(*first);
}

} // namespace Zavrinto::Game
