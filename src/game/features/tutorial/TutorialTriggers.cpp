/*
 * Decides from the current game data whether the moment for a given tutorial has come.
 * IsTutorialTriggered maps a key to its condition, and the helpers above it hold the longer or
 * shared conditions. They keep no state and ask the data providers through DPL on each call, so
 * the answer can change between two calls. Conditions of several keys can hold at the same time,
 * so picking one tutorial is up to the caller.
 */
#include "game/features/tutorial/TutorialTriggers.h"

#include "game/design/DesignIds.h"
#include "game/design/IGameDefinitionDataProvider.h"
#include "game/design/definitions/PropertyDefinition.h"
#include "game/design/definitions/StructureDefinition.h"
#include "game/features/city/ICitiesDataProvider.h"
#include "game/features/managers/IManagerDataProvider.h"
#include "game/features/managers/ManagerVO.h"
#include "game/features/player/IPlayerProfileDataProvider.h"
#include "game/features/property/IPropertyDataProvider.h"
#include "game/features/quarter/IQuarterDataProvider.h"
#include "game/features/quarter/QuarterVO.h"
#include "game/features/quests/IQuestlineDataProvider.h"
#include "game/features/resources/IResourceDataProvider.h"
#include "game/features/tutorial/ITutorialDataProvider.h"
#include "game/shell/DPL.h"

namespace Zavrinto::Game {

namespace {

bool HasCompletedInitialQuarter()
{
    return DPL::QuarterDataProvider().HasCompletedInitialQuarter();
}

// The level must match exactly: a player who has reached level 2 no longer satisfies
// IsPlayerLevel(1).
bool IsPlayerLevel(int level)
{
    return DPL::PlayerProfileDataProvider().GetPlayerLevel() == level;
}

bool IsQuarterComplete(std::string_view definitionId)
{
    const QuarterPtr quarter = DPL::QuarterDataProvider().GetQuarterByDefinitionId(definitionId);
    // A quarter that the provider does not find counts as not complete.
    return quarter && quarter->IsComplete();
}

bool IsInQuarter(std::string_view definitionId)
{
    // With no quarter selected the pointer is null, and the answer is false.
    const QuarterPtr quarter = DPL::CitiesDataProvider().SelectedQuarter();
    return quarter && quarter->DefinitionId() == definitionId;
}

bool CanUpgradeFirstManager()
{
    const QuarterPtr quarter = DPL::QuarterDataProvider().GetNotCompletedQuarter();
    const ManagerPtr manager = DPL::ManagerDataProvider().GetManager(ManagerDefinitionIdConstants::Test01);
    if (!quarter || !manager)
        return false;

    const ManagerLevelDefinition* nextLevel = manager->NextLevelDefinition();
    // The null test has to stay first, because the next operand reads Costs through this pointer.
    // A manager without a further level therefore gives false. The remaining operands tie the
    // moment to level 1, to one particular unfinished quarter with at least one building, and to a
    // questline that is not waiting to be completed.
    return nextLevel && DPL::ResourceDataProvider().HasNeededResources(nextLevel->Costs) &&
           quarter->DefinitionId() == QuarterDefinitionIdConstants::Test02 && manager->Level == 1 &&
           DPL::CitiesDataProvider().IsInQuarterMode() && !quarter->Buildings.empty() &&
           !DPL::QuestlineDataProvider().IsCurrentQuestlineCompletable();
}

bool CanBuildHome()
{
    // An existing home ends the condition, so it turns false again as soon as the player has built
    // one.
    if (!IsQuarterComplete(QuarterDefinitionIdConstants::Test03) || !DPL::CitiesDataProvider().IsInCityMode() ||
        DPL::PropertyDataProvider().GetProperty(PropertyConstants::PlayerHome))
        return false;
    const auto* home = DPL::GameDefinitionDataProvider().Get<StructureDefinition>(StructureConstants::PlayerHome01);
    if (!home)
        return false;

    // Resource changes are signed, so a price is a negative amount that gets added to the stock.
    // With a change of -500, a stock of 500 gives 0 and passes, while 499 gives -1 and fails. A
    // missing City entry counts as 0.
    const auto cost =
        home->GetUpgradeResourceChanges(StructureDefinition::StructureStartLevel).GetResource(ResourceConstants::City);
    return DPL::ResourceDataProvider().GetResourceAmount(ResourceConstants::City) + (cost ? cost->Amount : 0) >= 0;
}

bool CanBuyBeach()
{
    const auto* beach = DPL::GameDefinitionDataProvider().Get<PropertyDefinition>(PropertyConstants::Beach);
    const IPropertyDataProvider& properties = DPL::PropertyDataProvider();
    // The pointer is tested first, since the later operands dereference it.
    return beach && DPL::CitiesDataProvider().IsInCityMode() && properties.IsPropertyUnlocked(*beach) &&
           properties.HasEnoughCurrencyToBuild(*beach);
}

} // namespace

bool IsTutorialTriggered(TutorialKeys key)
{
    switch (key) {
    case TutorialKeys::FirstQuarterTutorial: return !HasCompletedInitialQuarter();
    case TutorialKeys::CityMapTutorial: return IsPlayerLevel(1) && HasCompletedInitialQuarter();
    case TutorialKeys::SecondQuarterTutorial:
        // Finishing the city map tutorial can make this true without any change in the quarters.
        return DPL::TutorialDataProvider().IsTutorialFinished(TutorialKeys::CityMapTutorial) &&
               HasCompletedInitialQuarter();
    case TutorialKeys::UpgradeFirstManagerTutorial: return CanUpgradeFirstManager();
    case TutorialKeys::BusinessQuarterUnlock:
        return IsPlayerLevel(2) && IsQuarterComplete(QuarterDefinitionIdConstants::Test02);
    case TutorialKeys::BusinessQuarterIntroduction: return IsInQuarter(QuarterDefinitionIdConstants::Test03);
    case TutorialKeys::PlayersAreaTutorial: return CanBuildHome();
    case TutorialKeys::BeachPropertyTutorial: return CanBuyBeach();
    case TutorialKeys::RetentionLootboxTutorial:
        return DPL::ResourceDataProvider().GetResourceAmount(ResourceConstants::UnlockShop) > 0;
    // There is no default label, so compilers can warn about a key without a case. None leaves the
    // switch and ends at the final false.
    case TutorialKeys::None: break;
    }
    return false;
}

} // namespace Zavrinto::Game
