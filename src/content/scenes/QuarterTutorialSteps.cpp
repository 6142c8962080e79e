/*
 * Answers questions about the selected quarter and builds the tutorial steps that rest on the
 * answers. The queries read the data providers and the scene afresh on each call, so step
 * conditions can ask them again and again while the player acts. The functions that take a script
 * carry nothing out themselves: they add steps, and the order of the calls is the order of the
 * lesson. Their conditions capture the slot or row by value, because the function has long
 * returned when they run.
 */
#include "content/scenes/QuarterTutorialSteps.h"

#include "content/scenes/QuarterTutorialPaths.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "game/design/definitions/BuildingDefinition.h"
#include "game/design/definitions/QuarterDefinition.h"
#include "game/features/building/BuildingVO.h"
#include "game/features/city/ICitiesDataProvider.h"
#include "game/features/production/IQuarterProductionDataProvider.h"
#include "game/features/quarter/QuarterVO.h"
#include "game/features/quests/IQuestlineDataProvider.h"
#include "game/shell/DPL.h"
#include "game/ui/quests/QuestTaskDisplay.h"
#include "game/ui/registry/UiTemplatesCatalogue.h"
#include "game/ui/widgets/DefaultButton.h"
#include "modules/clock/IDateTimeProvider.h"
#include "schema/gamedesign-enums.pb.h"

namespace Zavrinto::Content {

using namespace Engine;
using namespace Game;
using Paths = QuarterTutorialPaths;

namespace {

// Gives null when no quarter is selected, the number is out of range or nothing stands in the
// slot. With three slot definitions, 3 reads slots[2], while 0 and 4 give null.
BuildingPtr BuildingIn(int slot)
{
    const QuarterPtr quarter = DPL::CitiesDataProvider().SelectedQuarter();
    if (!quarter || slot < 1)
        return nullptr;
    const auto& slots = quarter->PrestigeDefinition().BuildingSlotDefinitions;
    if (std::size_t(slot) > slots.size())
        return nullptr;
    return quarter->GetBuildingForSlot(slots[std::size_t(slot - 1)]->BuildingSlot);
}

TutorialLookupProperty PathTo(std::string path)
{
    return {.Name = std::move(path), .IsPath = true};
}

} // namespace

bool IsInQuarter()
{
    return DPL::CitiesDataProvider().SelectedQuarter() != nullptr;
}

bool IsBuilt(int slot)
{
    return BuildingIn(slot) != nullptr;
}

// Not simply the opposite of IsBuilt: outside a quarter both are false. Inside one, a number
// beyond the last slot counts as unbuilt.
bool IsUnbuilt(int slot)
{
    return IsInQuarter() && !IsBuilt(slot);
}

// An empty slot gives 0, so a test for level 1 does not pass before there is a building.
int LevelIn(int slot)
{
    const BuildingPtr building = BuildingIn(slot);
    return building ? building->Level : 0;
}

bool IsAutomated(int slot)
{
    const BuildingPtr building = BuildingIn(slot);
    return building && building->Production.Automated;
}

// Tells whether the requirement is met, not whether the building is automated yet; IsAutomated
// answers that. A slot without a requirement gives false.
bool CanAutomate(int slot)
{
    const QuarterPtr quarter = DPL::CitiesDataProvider().SelectedQuarter();
    if (!quarter || slot < 1)
        return false;
    const auto& slots = quarter->PrestigeDefinition().BuildingSlotDefinitions;
    if (std::size_t(slot) > slots.size())
        return false;
    const auto* requirement = slots[std::size_t(slot - 1)]->AutomationRequirementDefinition;
    return requirement && DPL::QuarterProductionDataProvider().IsAutomationRequirementFulfilled(*quarter, requirement);
}

// The answer depends on the current time, so it can turn true without the player doing anything.
// That is what lets a step wait for a cycle.
bool CanCollect(int slot)
{
    const QuarterPtr quarter = DPL::CitiesDataProvider().SelectedQuarter();
    if (!quarter || slot < 1)
        return false;
    const auto& slots = quarter->PrestigeDefinition().BuildingSlotDefinitions;
    return std::size_t(slot) <= slots.size() && IsBuilt(slot) &&
           DPL::QuarterProductionDataProvider().CanCollectProduction(*quarter, *slots[std::size_t(slot - 1)],
                                                                     DPL::DateTimeProvider().UtcNow());
}

// Rows count from 1: row 3 reads Rows[2], and 0 or 4 is refused. An absent entry and an entry
// holding a null task both give false.
bool IsQuestCollectable(int row)
{
    static constexpr QuestSlotEnum Rows[] = {QuestSlotEnum::Slot1, QuestSlotEnum::Slot2, QuestSlotEnum::Slot3};
    const QuarterPtr quarter = DPL::CitiesDataProvider().SelectedQuarter();
    if (!quarter || row < 1 || row > std::ssize(Rows))
        return false;
    const ActiveQuests quests =
        DPL::QuestlineDataProvider().GetActiveQuests(quarter->PrestigeDefinition().QuestlineDefinition);
    const TaskProgressionPtr* task = quests.TryGet(Rows[row - 1]);
    return task && *task && QuestTaskDisplay::IsFinished(**task);
}

bool IsCompletionOffered()
{
    return DPL::QuestlineDataProvider().IsCurrentQuestlineCompletable();
}

// A path names the object that a tap hits, which may lie below the button itself, so the button is
// sought upwards from there. A missing element counts as off.
bool IsButtonOn(const std::string& path)
{
    const SceneObject* element = SceneManager::Instance().Find(path);
    const auto* button = element ? element->GetComponentInParent<DefaultButton>() : nullptr;
    return button && button->Interactable();
}

void WaitUntilShown(Script& script, const std::string& path)
{
    auto& step = script.Add<WaitForElementVisibleStep>("WaitUntilShown");
    step.elementId = PathTo(path);
    step.shouldBeVisible = true;
}

// With an empty key only the hand appears, without bubble or guide name; ShowAt relies on this.
// The caller has to admit the path itself.
void PointAt(Script& script, std::string key, const std::string& path, CharacterSpeechBubblePosition position,
             bool fromBelow)
{
    WaitUntilShown(script, path);
    TutorialPanelUiData data;
    if (!key.empty()) {
        data.ShowText = true;
        data.Text = {.Key = std::move(key)};
        data.ShowGuideName = true;
        data.GuideName = {.Key = "Base.Tutorial.CharacterName"};
        data.GuidePosition = position;
    }
    data.ShowHand = true;
    data.IsTap = true;
    data.HandStartTutorialObjectId = PathTo(path);
    // Unturned, the hand comes from the upper right, and would leave the screen for a target at its top.
    if (fromBelow)
        data.StartRotation = {0, 0, -90};
    // The hand looks for its element as it appears: at once, while the element is surely there.
    data.HandDelay = 0;
    // ShowText is still intact when the name is chosen: std::move only casts, and the assignment
    // moves the data after both operands are evaluated.
    script.Add<ShowTutorialPanelStep>(data.ShowText ? "Point" : "Show").data = std::move(data);
}

void ShowAt(Script& script, const std::string& path)
{
    PointAt(script, {}, path, CharacterSpeechBubblePosition::BottomLeft);
}

void PointAtCollect(Script& script, std::string key, int slot, CharacterSpeechBubblePosition position)
{
    script.Add<WaitForConditionStep>("WaitForACycle").condition = [slot] { return CanCollect(slot); };
    PointAt(script, std::move(key), Paths::Collect(slot), position);
}

void ShowAtCollect(Script& script, int slot)
{
    script.Add<WaitForConditionStep>("WaitForACycle").condition = [slot] { return CanCollect(slot); };
    ShowAt(script, Paths::Collect(slot));
}

void LockBottomBar(Script& script, bool locked)
{
    script.Add<SetBottomInterfaceStep>(locked ? "LockBottomBar" : "UnlockBottomBar").enable = !locked;
}

// Either control of slot 1 will do, so this also ends for a player who returns with the first
// building standing.
void WaitForSlotPanels(Script& script)
{
    script.Add<WaitForConditionStep>("WaitForSlotPanels").condition = [] {
        return IsInQuarter() && (IsShown(Paths::BuildPlate(1)) || IsShown(Paths::Upgrade(1)));
    };
}

// The same test as WaitForSlotPanels, but it gives up after 20 seconds, so the steps behind it
// cannot take the quarter for granted.
void WaitForTheQuarter(Script& script)
{
    constexpr double Patience = 20;
    script.Add<WaitForConditionStep>("WaitForTheQuarter").condition =
        Within(Patience, [] { return IsInQuarter() && (IsShown(Paths::BuildPlate(1)) || IsShown(Paths::Upgrade(1))); });
}

// Reads the price off the plate's button instead of comparing money, so it ends when the player
// could really tap it.
void WaitUntilAffordable(Script& script, int slot)
{
    auto& step = script.Add<WaitForButtonStateStep>("WaitUntilAffordable");
    step.buttonId = PathTo(Paths::BuildPlate(slot));
    step.shouldBeActive = true;
}

// Leads from the plate to the finished building. It does not wait for the price, so where the
// player may be short of it, WaitUntilAffordable belongs before it.
void BuildOn(Script& script, int slot, std::string key, CharacterSpeechBubblePosition position)
{
    script.Admit({Paths::BuildPlate(slot), Paths::Invest});
    PointAt(script, std::move(key), Paths::BuildPlate(slot), position);
    // A tap on the plate either builds at once or opens the investment popup. Waiting for the
    // popup alone would hold the script forever on a kind the player already knows.
    script.Add<WaitForConditionStep>("WaitForThePlate").condition = [slot] {
        return IsBuilt(slot) || IsShown(Paths::Invest);
    };
    {
        // A kind of building that the player has not met yet is introduced first.
        Script introduce = script.Only([slot] { return !IsBuilt(slot); });
        introduce.CloseGuide();
        ShowAt(introduce, Paths::Invest);
    }
    script.Add<WaitForConditionStep>("WaitForTheBuilding").condition = [slot] { return IsBuilt(slot); };
    script.CloseGuide();
}

// Does nothing unless the row's task is finished. rewardIsManager has to match the quest's actual
// reward, or the script waits for a view that does not open.
void ClaimQuest(Script& script, int row, std::string key, bool rewardIsManager)
{
    const UiTemplatesCatalogue views;
    Script claim = script.Only([row] { return IsQuestCollectable(row); });
    claim.Admit({Paths::Quest(row), Paths::ClaimQuest, Paths::Unbox, Paths::SkipUnboxing, Paths::ClaimManager});
    PointAt(claim, std::move(key), Paths::Quest(row), CharacterSpeechBubblePosition::BottomLeft, true);
    claim.WaitForOpen(views.QuestDetailsPopup);
    claim.CloseGuide();
    ShowAt(claim, Paths::ClaimQuest);
    claim.WaitForOpen(rewardIsManager ? views.ManagerUnlockedPopup : views.RewardUnboxingPopup);
    claim.CloseGuide();
    ShowAt(claim, rewardIsManager ? Paths::ClaimManager : Paths::Unbox);
    // The task is collected once its reward has been taken.
    claim.Add<WaitForConditionStep>("WaitForTheReward").condition = [row] {
        // The views are checked as well, so that the next step does not start beneath a reward
        // still on screen.
        return !IsQuestCollectable(row) && !IsShown(Paths::UnboxingView) && !IsShown(Paths::ManagerView);
    };
    claim.CloseGuide();
}

// For 3 slots this admits 7 general controls, 9 slot controls and 3 quest rows, 19 paths in all.
// Automation and manager buttons are not among them, and a caller who needs those passes them in
// more.
void AdmitFreePlay(Script& script, int slots, std::vector<std::string> more)
{
    std::vector<std::string> paths{Paths::MaxUpgradeToggle, Paths::Invest, Paths::CloseNewBusiness, Paths::ClaimQuest,
                                   Paths::CloseQuest,       Paths::Unbox,  Paths::SkipUnboxing};
    for (int slot = 1; slot <= slots; ++slot) {
        // Taken by value, since the elements of an initializer list are const and could not be
        // moved from.
        for (std::string path : {Paths::BuildPlate(slot), Paths::Upgrade(slot), Paths::Collect(slot)})
            paths.push_back(std::move(path));
    }
    for (int row = 1; row <= 3; ++row)
        paths.push_back(Paths::Quest(row));
    for (std::string& path : more)
        paths.push_back(std::move(path));
    script.Admit(std::move(paths));
}

// Unlike ClaimQuest it has no guard of its own, so the caller has to keep it from running on a
// completed quarter, where it would wait for a button that is gone.
void CompleteTheQuarter(Script& script, std::string key)
{
    const UiTemplatesCatalogue views;
    script.Admit({Paths::CompleteQuarter, Paths::ClaimQuarter, Paths::Unbox, Paths::SkipUnboxing});
    PointAt(script, std::move(key), Paths::CompleteQuarter, CharacterSpeechBubblePosition::BottomLeft, true);
    script.WaitForOpen(views.QuarterCompletedPopup);
    script.CloseGuide();
    ShowAt(script, Paths::ClaimQuarter);
    script.WaitForOpen(views.RewardUnboxingPopup);
    script.CloseGuide();
    ShowAt(script, Paths::Unbox);
    // Waits for the closing, not just the tap, so that whatever follows finds the rewards already
    // put away.
    script.WaitForClose(views.RewardUnboxingPopup);
    script.CloseGuide();
}

void CloseGuideAndVignette(Script& script)
{
    auto& step = script.Add<CloseUiPanelStep>("CloseGuideAndVignette");
    step.closeTutorialPanel = true;
    step.closeVignetteEffect = true;
}

} // namespace Zavrinto::Content
