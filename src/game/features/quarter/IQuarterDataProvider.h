#pragma once

#include "engine/core/OrderedMap.h"
#include "game/features/FeaturesFwd.h"
#include "game/features/resources/ResourceChangesVO.h"

#include <functional>
#include <set>

namespace Zavrinto::Game {

struct LevelRequirement;

/// Answers what the player's quarters and their definitions say together. Whatever is absent is null or empty.
class IQuarterDataProvider {
public:
    using Definitions = std::vector<const QuarterDefinition*>;
    using OptionalCategory = std::optional<QuarterCategoryEnumDTO>;

    virtual ~IQuarterDataProvider() = default;

    virtual int MaxPrestigeLevel() const = 0;
    virtual QuarterPtr GetQuarterByDefinitionId(std::string_view definitionId) const = 0;
    virtual Engine::OrderedMap<std::string, std::vector<QuarterPtr>>
    GetQuartersByDefinitionIds(const std::set<std::string>& definitionIds) const = 0;
    virtual QuarterPtr GetQuarter(const QuarterDefinition& definition) const = 0;
    /// Those that the player's level allows, built or not.
    virtual int GetTotalAmountOfUnlockedQuarters(QuarterCategoryEnumDTO category) const = 0;
    virtual int GetAmountCompletedQuartersInSelectedCity(OptionalCategory category = {}) const = 0;
    virtual bool IsLevelEnoughToBuild(const QuarterPrestigeDefinition& prestige) const = 0;
    virtual const LevelRequirement* GetRequiredLevelToBuild(const QuarterPrestigeDefinition& prestige) const = 0;
    virtual const QuarterPrestigeDefinition* GetPrestigeDefinition(const QuarterDefinition& definition,
                                                                   int level) const = 0;
    virtual const ResourceChangesVO& GetBuildCosts(const QuarterPrestigeDefinition& prestige) const = 0;
    virtual bool HasEnoughCurrencyToBuild(const QuarterPrestigeDefinition& prestige) const = 0;
    virtual std::vector<QuarterPtr> GetQuartersFromSelectedCity() const = 0;
    /// In the default city, whichever is selected.
    virtual QuarterPtr GetNotCompletedQuarter() const = 0;
    virtual QuarterPtr GetLatestCompletedQuarter(OptionalCategory category = {}) const = 0;
    virtual const QuarterPrestigeDefinition* GetLatestCompletedPrestigeDefinition(const QuarterVO& quarter) const = 0;
    virtual const QuarterDefinition* GetAnyUnbuiltQuarter(const Definitions& definitions) const = 0;
    /// Those that name `origin` as their required quarter.
    virtual Definitions GetQuartersByRequired(const QuarterDefinition& origin) const = 0;
    virtual bool IsRequiredQuarterBuilt(const QuarterDefinition& definition) const = 0;
    /// Stays true once that quarter is prestiged.
    virtual bool HasCompletedInitialQuarter() const = 0;
    virtual std::vector<QuarterPtr> GetPrestigeableQuarters() const = 0;
    virtual bool ShouldPrestigeUpgradeBubbleShow(const QuarterVO* quarter) const = 0;
    /// `requiredMatches` gets the player's quarter of the required definition, or null.
    virtual Definitions
    GetQuartersWithRequirement(const std::function<bool(const QuarterDefinition&)>& matches,
                               const std::function<bool(const QuarterVO*)>& requiredMatches) const = 0;
    virtual std::optional<Modules::IdleNumber>
    GetMaxPerCycleProductionFromAutomatedBuildings(const QuarterVO* quarter) const = 0;
    virtual std::optional<Modules::IdleNumber>
    GetMaxPerCycleProductionFromAllBuildings(const QuarterVO* quarter) const = 0;
    virtual Definitions GetUnlockedUnbuiltQuarters() const = 0;
};

} // namespace Zavrinto::Game
