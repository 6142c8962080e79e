/*
 * Declares the quarter queries over two sources, the cities and the game definitions. It caches
 * nothing, so each answer reflects the model at the time of the call, and repeated calls repeat
 * the search. Both sources are held by reference and must outlive the provider. The private
 * helpers carry the filtering that several public queries share.
 */
#pragma once

#include "game/features/quarter/IQuarterDataProvider.h"

namespace Zavrinto::Game {

class ICitiesDataProvider;

class QuarterDataProvider final : public IQuarterDataProvider {
public:
    // Levels count from 0, so level 4 is the fifth entry of a definition's list. A definition may
    // hold fewer levels, which is why callers also check for a next definition.
    static constexpr int MaximumPrestigeLevel = 4;

    QuarterDataProvider(const ICitiesDataProvider& cities, const IGameDefinitionDataProvider& definitions)
        : _cities(cities), _definitions(definitions)
    {}

    int MaxPrestigeLevel() const override { return MaximumPrestigeLevel; }
    QuarterPtr GetQuarterByDefinitionId(std::string_view definitionId) const override;
    Engine::OrderedMap<std::string, std::vector<QuarterPtr>>
    GetQuartersByDefinitionIds(const std::set<std::string>& definitionIds) const override;
    QuarterPtr GetQuarter(const QuarterDefinition& definition) const override;
    int GetTotalAmountOfUnlockedQuarters(QuarterCategoryEnumDTO category) const override;
    int GetAmountCompletedQuartersInSelectedCity(OptionalCategory category) const override;
    bool IsLevelEnoughToBuild(const QuarterPrestigeDefinition& prestige) const override;
    const LevelRequirement* GetRequiredLevelToBuild(const QuarterPrestigeDefinition& prestige) const override;
    const QuarterPrestigeDefinition* GetPrestigeDefinition(const QuarterDefinition& definition,
                                                           int level) const override;
    const ResourceChangesVO& GetBuildCosts(const QuarterPrestigeDefinition& prestige) const override;
    bool HasEnoughCurrencyToBuild(const QuarterPrestigeDefinition& prestige) const override;
    std::vector<QuarterPtr> GetQuartersFromSelectedCity() const override;
    // Returns the first unfinished quarter found, which is enough for the actions that refuse to
    // start while there is one.
    QuarterPtr GetNotCompletedQuarter() const override;
    QuarterPtr GetLatestCompletedQuarter(OptionalCategory category) const override;
    const QuarterPrestigeDefinition* GetLatestCompletedPrestigeDefinition(const QuarterVO& quarter) const override;
    const QuarterDefinition* GetAnyUnbuiltQuarter(const Definitions& definitions) const override;
    Definitions GetQuartersByRequired(const QuarterDefinition& origin) const override;
    bool IsRequiredQuarterBuilt(const QuarterDefinition& definition) const override;
    // Depends on the default city naming an initial quarter. Without a city, such a definition or
    // the quarter itself, the answer is false.
    bool HasCompletedInitialQuarter() const override;
    std::vector<QuarterPtr> GetPrestigeableQuarters() const override;
    bool ShouldPrestigeUpgradeBubbleShow(const QuarterVO* quarter) const override;
    Definitions GetQuartersWithRequirement(const std::function<bool(const QuarterDefinition&)>& matches,
                                           const std::function<bool(const QuarterVO*)>& requiredMatches) const override;
    std::optional<Modules::IdleNumber>
    GetMaxPerCycleProductionFromAutomatedBuildings(const QuarterVO* quarter) const override;
    std::optional<Modules::IdleNumber>
    GetMaxPerCycleProductionFromAllBuildings(const QuarterVO* quarter) const override;
    Definitions GetUnlockedUnbuiltQuarters() const override;

private:
    // `matches` is called once per definition and receives it by reference, so the list must hold
    // no null entries.
    Definitions DefinitionsWhere(const std::function<bool(const QuarterDefinition&)>& matches) const;
    // Shared by the count, the latest completed quarter and the prestigeable list, which therefore
    // all follow the selected city.
    std::vector<QuarterPtr> CompletedQuarters(OptionalCategory category) const;
    // Looks at the player's level alone; whether the required quarter is built is a separate
    // question.
    bool IsUnlocked(const QuarterDefinition& definition) const;

    const ICitiesDataProvider& _cities;
    const IGameDefinitionDataProvider& _definitions;
};

} // namespace Zavrinto::Game
