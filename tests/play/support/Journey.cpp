/*
 * Plays a quarter by tapping named objects, and reads the game's data mainly to choose what to tap
 * and when. Slot numbers count from 1 and serve twice: in object names such as "Slot3" and, less
 * one, as an index into the quarter's definition. Construct, Automate and UpgradeTo first earn the
 * price through CollectUntil, which lets time pass. FinishQuests is the outer loop: it claims what
 * is done, and otherwise has WorkOnATask make a move.
 */
#include "tests/play/support/Journey.h"

#include "engine/ui/controls/Button.h"
#include "game/design/definitions/BuildingDefinition.h"
#include "game/design/definitions/ManagerDefinition.h"
#include "game/design/definitions/QuarterDefinition.h"
#include "game/design/definitions/QuestTaskDefinition.h"
#include "game/design/definitions/QuestlineDefinition.h"
#include "game/features/building/BuildingVO.h"
#include "game/features/city/ICitiesDataProvider.h"
#include "game/features/quarter/QuarterVO.h"
#include "game/features/quests/IQuestlineDataProvider.h"
#include "game/features/resources/IResourceDataProvider.h"

namespace Testing {

using namespace Engine;
using namespace Zavrinto;
using namespace Zavrinto::Game;
using Modules::IdleNumber;

// The methods here ask for it anew instead of keeping the pointer, so they follow a restart or a
// change of quarter. It throws rather than return null, which spares them a check.
QuarterPtr Journey::Quarter()
{
    QuarterPtr quarter = Get<ICitiesDataProvider>().SelectedQuarter();
    if (!quarter)
        throw std::runtime_error("No quarter is selected");
    return quarter;
}

std::int64_t Journey::Amount(const char* id)
{
    return Get<IResourceDataProvider>().GetResourceAmount(id);
}

IdleNumber Journey::Cash()
{
    return Quarter()->IdleResource.Amount;
}

void Journey::CollectUntil(const std::function<bool()>& condition, std::string_view what)
{
    for (int round = 0; !condition(); ++round) {
        // FAIL marks the test as failed and returns from this method only; by default it does not
        // stop the caller as an exception would.
        if (round > 2000)
            FAIL() << "never reached " << what;
        if (!CollectAll())
            RunFor(0.5);
    }
}

bool Journey::CollectAll()
{
    bool tapped = false;
    const int slots = int(Quarter()->PrestigeDefinition().BuildingSlotDefinitions.size());
    for (int number = 1; number <= slots; ++number) {
        if (IsShown(Slot(number) + "/Collect")) {
            Tap(Slot(number) + "/Collect");
            tapped = true;
        }
    }
    return tapped;
}

void Journey::BackToQuarter()
{
    WaitForWorld();
    if (IsInCity()) {
        Tap("NavigationButton");
        WaitForQuarter();
    }
}

void Journey::CollectWhatWasEarnedAway()
{
    RunFor(1);
    if (IsShown("QuarterEnteredPopup/CollectButton"))
        Tap("QuarterEnteredPopup/CollectButton");
}

int Journey::SlotOf(const BuildingDefinition* building)
{
    const auto& slots = Quarter()->PrestigeDefinition().BuildingSlotDefinitions;
    // Compares pointers, so the definition must come from the same loaded design. A match at index
    // 2 is slot 3.
    for (std::size_t index = 0; index < slots.size(); ++index) {
        if (slots[index]->BuildingDefinition == building)
            return int(index) + 1;
    }
    throw std::runtime_error("The task's building has no slot here");
}

// A number outside the quarter's slots makes `at` throw. Callers that can meet an empty slot test
// the result for null.
BuildingPtr Journey::BuildingIn(int number)
{
    return Quarter()->GetBuildingForSlot(
        Quarter()->PrestigeDefinition().BuildingSlotDefinitions.at(std::size_t(number - 1))->BuildingSlot);
}

void Journey::Construct(int number)
{
    CollectUntil([&] { return IsShown(Slot(number) + "/BuildPlate") && CanAffordBuilding(number); },
                 "a building's price");
    Build(number);
}

void Journey::Automate(int number)
{
    const auto* requirement = Quarter()
                                  ->PrestigeDefinition()
                                  .BuildingSlotDefinitions.at(std::size_t(number - 1))
                                  ->AutomationRequirementDefinition;
    CollectUntil([&] { return Cash() >= requirement->Cost; }, "the automation's cost");
    Tap(Slot(number) + "/BuildingAutomation/Button");
    Tap("ManagerAutomatePopup/Automate");
    WaitFor(Slot(number) + "/Automated");
    // Takes the toggle as the sign that the quarter's controls are back, so the next move does not
    // start too soon.
    WaitUntil([this] { return IsShown("MaxUpgradeToggle"); }, "the quarter to be handed back");
}

// Earns nothing beforehand, unlike Automate, so what the upgrade costs has to be there already.
void Journey::UpgradeManager(const ManagerDefinition& manager)
{
    Tap("ManagersTab");
    Tap("ManagerCard_" + manager.DefinitionId);
    Tap("ManagerUpgradePopup/Upgrade");
    WaitUntil([this] { return IsShown("MaxUpgradeToggle"); }, "the quarter to be handed back");
}

void Journey::WorkOnATask()
{
    const auto* questline = Quarter()->PrestigeDefinition().QuestlineDefinition;
    for (const auto& [slot, task] : Get<IQuestlineDataProvider>().GetActiveQuests(questline)) {
        // A task that has reached its target only waits for ClaimQuests.
        if (!task || task->Progress >= task->GetTargetValue())
            continue;
        const QuestTaskDefinition* definition = task->TaskDefinition;
        // Each cast gives null for a task of another type, so its result is used only under the
        // kinds that belong to it.
        const auto* aboutBuilding = dynamic_cast<const BuildingTaskDefinition*>(definition);
        const auto* aboutManager = dynamic_cast<const ManagerTaskDefinition*>(definition);
        switch (definition->Kind()) {
        case QuestTaskKind::HaveBuilding: Construct(SlotOf(aboutBuilding->BuildingDefinition)); return;
        case QuestTaskKind::UpgradeBuilding:
        case QuestTaskKind::AchieveBuildingMilestone: {
            const int number = SlotOf(aboutBuilding->BuildingDefinition);
            // A missing building is put up first, and an existing one gains a level per call, so
            // FinishQuests can claim between the steps.
            if (!BuildingIn(number))
                Construct(number);
            else
                UpgradeTo(number, BuildingIn(number)->Level + 1);
            return;
        }
        case QuestTaskKind::AutomateBuilding: Automate(SlotOf(aboutBuilding->BuildingDefinition)); return;
        case QuestTaskKind::UpgradeManagerAbsolute:
        case QuestTaskKind::UpgradeManagerRelative: UpgradeManager(*aboutManager->ManagerDefinition); return;
        // Leaves the switch, not the loop, so the next active task gets its turn.
        default: break;
        }
    }
    // Anything else grows with the town: upgrade its smallest building.
    int smallest = 1;
    // The search starts from slot 1, which must be built; the other slots are passed over while
    // they are empty.
    const int slots = int(Quarter()->PrestigeDefinition().BuildingSlotDefinitions.size());
    for (int number = 2; number <= slots; ++number) {
        if (BuildingIn(number) && BuildingIn(number)->Level < BuildingIn(smallest)->Level)
            smallest = number;
    }
    UpgradeTo(smallest, BuildingIn(smallest)->Level + 1);
}

void Journey::FinishQuests()
{
    for (int round = 0; !IsShown("CompleteQuarterButton"); ++round) {
        if (round > 300)
            throw std::runtime_error("The quarter never offered completion");
        if (ClaimQuests() == 0)
            WorkOnATask();
    }
}

// Expects the price to be there: Tap checks that the plate can be reached, not that it reacts. The
// upgrade button at the end is the sign that the building stands.
void Journey::Build(int number)
{
    // A kind of building new to the player is introduced first; one already met is placed at once.
    Tap(Slot(number) + "/BuildPlate");
    if (IsShown("InvestButton"))
        Tap("InvestButton");
    WaitFor(Slot(number) + "/BtnUpgrade/Button");
}

void Journey::UpgradeTo(int number, int level)
{
    while (BuildingIn(number)->Level < level) {
        const int before = BuildingIn(number)->Level;
        CollectUntil([&] { return IsShown(Slot(number) + "/BtnUpgrade/Button") && CanAffordUpgrade(number); },
                     "an upgrade's cost");
        Tap(Slot(number) + "/BtnUpgrade/Button");
        // A tap that raised nothing ends the method here, where the loop would otherwise go on
        // tapping.
        ASSERT_GT(BuildingIn(number)->Level, before);
    }
}

bool Journey::CanAffordUpgrade(int number)
{
    // Asks the button instead of working out the price. WaitFor throws when the button never
    // shows, so callers check IsShown first.
    return WaitFor(Slot(number) + "/BtnUpgrade/Button").GetComponent<Button>()->IsInteractable();
}

bool Journey::CanAffordBuilding(int number)
{
    return WaitFor(Slot(number) + "/BuildPlate").GetComponent<Button>()->IsInteractable();
}

void Journey::Unbox()
{
    // A manager alone is handed over without a box.
    WaitUntil([this] { return IsShown("RewardUnboxingPopup") || IsShown("ManagerUnlockedPopup/Claim"); }, "the reward");
    // A box may take several taps. The limit of 20 keeps one that never closes from looping, and
    // the wait below then reports it.
    for (int tap = 0; tap < 20 && IsShown("RewardUnboxingPopup/ClickArea"); ++tap)
        Tap("RewardUnboxingPopup/ClickArea");
    WaitUntil([this] { return !IsShown("RewardUnboxingPopup"); }, "the unboxing to close");
    if (IsShown("ManagerUnlockedPopup/Claim"))
        Tap("ManagerUnlockedPopup/Claim");
    RunFor(1);
}

int Journey::ClaimQuests()
{
    int claimed = 0;
    // Claiming may bring another finished task into a row already passed, so the rows are gone
    // through again until a whole pass finds none.
    for (bool found = true; found;) {
        found = false;
        for (int row = 1; row <= 3; ++row) {
            const std::string name = "Quest" + std::to_string(row);
            if (IsShown(name + "/Collectable")) {
                Tap(name);
                Tap("CollectButton");
                Unbox();
                ++claimed;
                found = true;
            }
        }
    }
    return claimed;
}

void Journey::BuildTheBusinessQuarter()
{
    // Drags from 80 to 30 percent of the width at one height: on a screen 1000 pixels wide, 500
    // pixels to the left, which brings in what lies further right.
    Drag(Vector2(Options.Size) * Vector2(0.8f, 0.6f), Vector2(Options.Size) * Vector2(0.3f, 0.6f));
    RunFor(1);
    Tap("QuarterOverlay quarter.test_03/BuildButton/Buildable");
    Tap("QuarterBuildPopup/BuildButton");
}

} // namespace Testing
