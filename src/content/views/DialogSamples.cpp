/*
 * Makes example records so that a dialog, tooltip or overlay can be opened on its own, without
 * playing up to the moment that would bring it up. Registration stores a lambda under each view's
 * name, and the helpers above it do the searching when that lambda runs. They tend to ask the
 * providers for the player's own data first, and then fall back to the design's definitions or to
 * temporary objects that are handed to the view alone. When something needed is lacking, some
 * samples return an empty pointer, while others pass a record with a null field, so a change to a
 * helper's null result has to be followed into its callers.
 */
#include "content/views/DialogSamples.h"

#include "engine/container/Container.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "game/design/DesignIds.h"
#include "game/design/IGameDefinitionDataProvider.h"
#include "game/design/definitions/AdDefinition.h"
#include "game/design/definitions/BuildingDefinition.h"
#include "game/design/definitions/ManagerDefinition.h"
#include "game/design/definitions/ProcessDefinition.h"
#include "game/design/definitions/PropertyDefinition.h"
#include "game/design/definitions/QuarterDefinition.h"
#include "game/design/definitions/QuestlineDefinition.h"
#include "game/design/definitions/ResourceDefinition.h"
#include "game/design/definitions/StructureDefinition.h"
#include "game/devtools/UiTestData.h"
#include "game/features/ads/AdGetCurrencyPopupUiData.h"
#include "game/features/building/BuildingInfoPopupUiData.h"
#include "game/features/building/NewBusinessRewardPopupUiData.h"
#include "game/features/chest/ClaimRewardPopupUiData.h"
#include "game/features/chest/IChestDataProvider.h"
#include "game/features/chest/OpenChestPopupUiData.h"
#include "game/features/chest/RewardUnboxingPresenterUiData.h"
#include "game/features/city/CityOverlayUiData.h"
#include "game/features/city/ICitiesDataProvider.h"
#include "game/features/city/view/CityPropertyPresenter.h"
#include "game/features/city/view/CityQuarterPresenter.h"
#include "game/features/guild/GuildUiData.h"
#include "game/features/guild/IGuildDataProvider.h"
#include "game/features/managers/IManagerDataProvider.h"
#include "game/features/managers/ManagerAutomatePopupUiData.h"
#include "game/features/managers/ManagerUnlockPopupUiData.h"
#include "game/features/managers/ManagerVO.h"
#include "game/features/player/IPlayerProfileDataProvider.h"
#include "game/features/property/BuyPropertyPopupParam.h"
#include "game/features/property/IPropertyDataProvider.h"
#include "game/features/quarter/CompletedQuarterPopupUiData.h"
#include "game/features/quarter/IQuarterDataProvider.h"
#include "game/features/quarter/PrestigeQuarterPopupUiData.h"
#include "game/features/quarter/PrestigeQuarterWelcomePopupUiData.h"
#include "game/features/quarter/QuarterBuildPopupUiData.h"
#include "game/features/quarter/QuarterCompletedPopupUiData.h"
#include "game/features/quarter/QuarterEnteredPopupUiData.h"
#include "game/features/quarter/QuarterLevelLockedPopupUiData.h"
#include "game/features/quarter/QuarterVO.h"
#include "game/features/quarter/SelectedQuarterUiData.h"
#include "game/features/quarter/view/FocusQuarterPresenter.h"
#include "game/features/quests/IQuestlineDataProvider.h"
#include "game/features/quests/QuestDetailsInfoUiData.h"
#include "game/features/quests/QuestDetailsPopupUiData.h"
#include "game/features/quests/QuestlineVO.h"
#include "game/features/ranking/RankingUiData.h"
#include "game/features/ranking/RankingVO.h"
#include "game/features/resources/BuyMissingResourcesPopupUiData.h"
#include "game/features/resources/IResourceDataProvider.h"
#include "game/features/shop/BuyMoreCurrencyPopupUiData.h"
#include "game/features/shop/IShopDataProvider.h"
#include "game/features/shop/ShopUiData.h"
#include "game/features/structure/BuyStructurePopupUiData.h"
#include "game/features/structure/IStructureDataProvider.h"
#include "game/features/structure/InfoStructurePopupUiData.h"
#include "game/features/structure/StructureVO.h"
#include "game/integration/localization/Loca.h"
#include "game/integration/support/SupportPopupUiData.h"
#include "game/shell/DPL.h"
#include "game/ui/dialogs/generic/AnimatedMessagePopupUiData.h"
#include "game/ui/dialogs/generic/InfoPopupUiData.h"
#include "game/ui/overlays/ArrowUiData.h"
#include "game/ui/overlays/VignetteEffectUiData.h"
#include "game/ui/registry/UiViews.h"
#include "game/ui/tooltips/TooltipUiData.h"
#include "game/ui/tutorial/TutorialPanelUiData.h"
#include "modules/camera/CameraController.h"

namespace Zavrinto::Content {

using namespace Engine;
using namespace Game;

namespace {

using Core::UiDataPtr;

/// The quarter in view, or else the first one of the city.
QuarterPtr SampleQuarter()
{
    if (QuarterPtr selected = DPL::CitiesDataProvider().SelectedQuarter())
        return selected;
    const std::vector<QuarterPtr> quarters = DPL::QuarterDataProvider().GetQuartersFromSelectedCity();
    // Null when the selected city has no quarters. Callers either test for it or pass it on inside
    // their record.
    return quarters.empty() ? nullptr : quarters.front();
}

QuarterPtr SampleCompletedQuarter()
{
    const QuarterPtr completed = DPL::QuarterDataProvider().GetLatestCompletedQuarter();
    // Until a quarter has been completed this falls back to the ordinary sample, so the popups
    // about completed quarters can be shown with one that is still in progress.
    return completed ? completed : SampleQuarter();
}

const QuarterDefinition* SampleQuarterDefinition()
{
    // An unlocked quarter that is not built yet fits the build popup best. Failing that, the first
    // definition of the design is used, whatever its state in the town, and null only if the
    // design has none.
    const auto unbuilt = DPL::QuarterDataProvider().GetUnlockedUnbuiltQuarters();
    if (!unbuilt.empty())
        return unbuilt.front();
    const auto all = DPL::GameDefinitionDataProvider().GetAll<QuarterDefinition>();
    return all.empty() ? nullptr : all.front();
}

/// The first slot of the quarter that the test accepts, or null.
template <class Accept>
const BuildingSlotDefinition* FindSlot(const QuarterVO& quarter, Accept accept)
{
    // The slots are those of the quarter's prestige definition. Null entries are passed over
    // before the test is called, so the test can take a reference.
    for (const BuildingSlotDefinition* slot : quarter.PrestigeDefinition().BuildingSlotDefinitions) {
        if (slot && accept(*slot))
            return slot;
    }
    return nullptr;
}

// Null when the design has no managers. ManagerUpgrade then returns no record, while the unlock
// popup's sample passes the null on in its record.
const ManagerDefinition* SampleManagerDefinition()
{
    const auto all = DPL::GameDefinitionDataProvider().GetAll<ManagerDefinition>();
    return all.empty() ? nullptr : all.front();
}

/// What the quarter's quest line pays when it is done: a reward set that every design has.
std::optional<ResourceChangesVO> SampleRewards()
{
    const QuarterPtr quarter = SampleQuarter();
    // Quarter, quest line and process can each be missing, and each gap ends in nullopt. Callers
    // have to test the result before they dereference it.
    if (!quarter || !quarter->PrestigeDefinition().QuestlineDefinition)
        return std::nullopt;
    const ProcessDefinition* process = quarter->PrestigeDefinition().QuestlineDefinition->ProcessDefinition;
    if (!process)
        return std::nullopt;
    // Returned by value, so a caller can put the rewards into a chest or a popup without touching
    // the definition.
    return process->Finish.ResourceChanges;
}

UiDataPtr BuildingInfo()
{
    // Away from a quarter the popup is told of no slot, and says that it has nothing to show.
    BuildingInfoPopupUiData data;
    // Asks for the selection directly, because SampleQuarter would fall back to a quarter that is
    // not in view.
    const QuarterPtr quarter = DPL::CitiesDataProvider().SelectedQuarter();
    const BuildingSlotDefinition* slot =
        quarter ? FindSlot(*quarter,
                           [&](const BuildingSlotDefinition& candidate) {
                               // Both conditions count: an automatable slot without a building is
                               // passed over, and so is a building in a slot that cannot be
                               // automated.
                               return candidate.IsAutomatable() && quarter->GetBuildingForSlot(candidate.BuildingSlot);
                           })
                : nullptr;
    // The slot is null too when there is no quarter, so this one test also guards the dereference
    // of the quarter further down.
    if (!slot)
        return data;
    data.Slot = slot->BuildingSlot;
    // The position comes from the presenter in the scene. Without one the record still goes out
    // with its slot, and the position keeps its default.
    if (const auto* focus = SceneManager::Instance().FindObjectOfType<FocusQuarterPresenter>())
        data.BuildingPosition = focus->GetBuildingSlotPosition(*quarter->QuarterDefinition, slot->BuildingSlot,
                                                               CityGroupCell::Orientation::Bottom);
    return data;
}

UiDataPtr ManagerAutomation()
{
    const QuarterPtr quarter = SampleQuarter();
    if (!quarter)
        return {};
    // Only a missing quarter prevents this record. If the quarter has no automatable slot, the
    // slot definition in it is null.
    return ManagerAutomatePopupUiData{
        .QuarterVO = quarter, .BuildingSlotDefinition = FindSlot(*quarter, [](const BuildingSlotDefinition& slot) {
                                  return slot.IsAutomatable();
                              })};
}

UiDataPtr ManagerUpgrade()
{
    // A manager is itself the record for this popup, so an owned one is returned as it is, with no
    // struct around it. With several, it is the first in the container's order.
    const auto& owned = DPL::ManagerDataProvider().GetManagers();
    if (!owned.empty())
        return owned.begin()->second;
    // Nobody hired yet: a manager at the level that comes with the card, which nothing stores.
    const ManagerDefinition* definition = SampleManagerDefinition();
    if (!definition)
        return {};
    // Built from the definition alone and held only by this pointer, so it lives as long as the
    // record is in use.
    auto manager = std::make_shared<ManagerVO>(*definition);
    manager->Level = 1;
    return manager;
}

UiDataPtr NewBusiness()
{
    const QuarterPtr quarter = SampleQuarter();
    if (!quarter)
        return {};
    // A slot without a building is preferred, since the popup is about a new business.
    const BuildingSlotDefinition* empty = FindSlot(
        *quarter, [&](const BuildingSlotDefinition& slot) { return !quarter->GetBuildingForSlot(slot.BuildingSlot); });
    const BuildingSlotDefinition* any = FindSlot(*quarter, [](const BuildingSlotDefinition&) { return true; });
    // This tests whether the quarter has slots at all. If it has none, the search for an empty one
    // has failed as well; if all are built, the first slot stands in.
    if (!any)
        return {};
    return NewBusinessRewardPopupUiData{.QuarterVO = quarter, .BuildingSlotDefinition = empty ? empty : any};
}

/// The first open task of the quarter's quest line, or else its first task not yet begun, which nothing stores.
TaskProgressionPtr SampleQuest(const QuarterVO& quarter)
{
    const QuestlineDefinition* questline = quarter.PrestigeDefinition().QuestlineDefinition;
    for (const auto& [slot, progression] : DPL::QuestlineDataProvider().GetActiveQuests(questline)) {
        // An active slot can come without a progression, or with one that names no task. Neither
        // would give a popup something to show, so the search goes on.
        if (progression && progression->TaskDefinition)
            return progression;
    }
    if (!questline)
        return nullptr;
    for (const QuestComponentDefinition* quest : questline->Components) {
        // Components without tasks are skipped, which also keeps front() off an empty list. Only
        // the definition is set on the new progression; its other fields keep their defaults.
        if (quest && !quest->QuestTaskDefinitions.empty())
            return std::make_shared<TaskProgressionVO>(
                TaskProgressionVO{.TaskDefinition = quest->QuestTaskDefinitions.front()});
    }
    return nullptr;
}

UiDataPtr QuestDetailsInfo()
{
    const QuarterPtr quarter = SampleQuarter();
    // The quest stays null when there is no quarter, so the single test that follows covers both.
    const TaskProgressionPtr quest = quarter ? SampleQuest(*quarter) : nullptr;
    if (!quest)
        return {};
    return QuestDetailsInfoUiData{.TaskDefinition = quest->TaskDefinition, .Quarter = quarter};
}

UiDataPtr QuestDetails()
{
    const QuarterPtr quarter = SampleQuarter();
    // Not const, unlike in the neighbouring helpers, so that the pointer can be moved into the
    // record.
    TaskProgressionPtr quest = quarter ? SampleQuest(*quarter) : nullptr;
    if (!quest)
        return {};
    // Without a collect action, as the quest slot that would pay the task is not there.
    return QuestDetailsPopupUiData{.Progression = std::move(quest), .Quarter = quarter};
}

UiDataPtr Arrow()
{
    const QuarterPtr quarter = SampleQuarter();
    const TaskProgressionPtr quest = quarter ? SampleQuest(*quarter) : nullptr;
    // A missing quest does not stop the arrow: its record is made with a null task definition,
    // where the quest popups get no record.
    return ArrowUiData{.QuestTaskDefinition = quest ? quest->TaskDefinition : nullptr};
}

UiDataPtr OpenChest()
{
    const std::vector<ChestPtr> chests = DPL::ChestDataProvider().GetChests();
    ChestPtr chest = chests.empty() ? nullptr : chests.front();
    // Tests the pointer and not the list, which covers both an empty list and a first entry that
    // is null.
    if (!chest) {
        // No chest yet: one that holds the quest line's reward. The server does not know it, so its opening is
        // refused and nothing is paid.
        chest = std::make_shared<ChestVO>(ChestVO{.ChestType = "lootbox.free", .ChestAssetId = "lootbox.free"});
        // The content is replaced only if the quest line yields rewards; otherwise the chest keeps
        // its default content.
        if (const auto rewards = SampleRewards())
            chest->Content = *rewards;
    }
    // The chest is moved into the record, so it must be complete by now. The UI is named as the
    // source of its position, and no place in the world is given.
    return OpenChestPopupUiData{
        .ChestVO = std::move(chest), .ChestPosition = {.Source = ChestPositionSource::UI}, .ShowBackground = true};
}

UiDataPtr MissingResources()
{
    std::vector<ResourceVO> missing{DPL::ResourceDataProvider().GetResource(ResourceConstants::City)};
    // Replaces the amount on the list's own copy, so the player's stock is not changed. The popup
    // asks for 25 however much the player owns.
    missing.front().Amount = 25;
    return BuyMissingResourcesPopupUiData{.MissingResources = std::move(missing)};
}

UiDataPtr AdOffer(std::string_view adId)
{
    const auto* ad = DPL::GameDefinitionDataProvider().Get<AdDefinition>(adId);
    // An id that the design does not know gives no record, so the ad popups depend on their two
    // constants being defined there.
    if (!ad)
        return {};
    return AdGetCurrencyPopupUiData(ad);
}

/// The player's guild, or else the first one of the last search.
GuildPtr SampleGuild(Container& context)
{
    if (GuildPtr own = DPL::GuildDataProvider().GuildVO())
        return own;
    const auto* search = context.TryResolve<IGuildSearchDataProvider>();
    // Three things can be lacking: the search provider, a result from it, or a guild in that
    // result. The order of the tests matters, as each one relies on those before it.
    if (!search || !search->GuildVOs() || search->GuildVOs()->empty())
        return nullptr;
    return search->GuildVOs()->begin()->second;
}

/// A property for sale: the first one the player does not own, or else the first one.
UiDataPtr PropertyForSale()
{
    const auto all = DPL::GameDefinitionDataProvider().GetAll<PropertyDefinition>();
    if (all.empty())
        return {};
    // GetProperty gives null for a property that the player does not own, and that is what the
    // search looks for.
    const auto unowned = std::ranges::find_if(
        all, [](const PropertyDefinition* property) { return !DPL::PropertyDataProvider().GetProperty(*property); });
    // When everything is owned the search returns the end iterator, which must not be
    // dereferenced, so the first property is used. The list is known not to be empty here.
    return BuyPropertyPopupParam{.PropertyDefinition = unowned == all.end() ? all.front() : *unowned};
}

/// The offer of the first free slot, on an owned property where there is one, whose structure is, or is not, the
/// player's house, priced as its button prices it. Off an owned property it cannot be bought.
std::optional<StructureOfferUiData> StructureOffer(bool house)
{
    std::optional<StructureOfferUiData> offer;
    // Goes on past a match on a property that is not owned. Say A is not owned, B is, and both
    // have a suitable free slot: A's offer is kept first, then B's replaces it and is returned at
    // once. If B had none, A's would be returned after the loops.
    for (const PropertyDefinition* property : DPL::GameDefinitionDataProvider().GetAll<PropertyDefinition>()) {
        const PropertyPtr owned = DPL::PropertyDataProvider().GetProperty(*property);
        for (const StructureSlotDefinition* slot : property->Structures) {
            const StructureDefinition* structure = slot ? slot->StructureDefinition : nullptr;
            // Comparing the id test with the flag drops the wrong kind: with house true all but
            // the home are skipped, with false only the home is. Occupied slots are looked up only
            // on an owned property, so each slot of any other counts as free.
            if (!structure || (structure->DefinitionId == StructureConstants::PlayerHome01) != house ||
                (owned && DPL::StructureDataProvider().HasStructure(*owned, slot->StructureSlot)))
                continue;
            // The price of a purchase is read as the upgrade at the start level.
            const ResourceChangesVO& changes =
                structure->GetUpgradeResourceChanges(StructureDefinition::StructureStartLevel);
            const auto cost = changes.GetResource(ResourceConstants::City);
            const auto reward = changes.GetResource(ResourceConstants::Xp);
            // Cost and reward are both dereferenced below, so a structure lacking either is no
            // offer. The last test keeps the first offer off an owned property from being replaced
            // by a later one of that sort.
            if (!cost || !reward || (offer && !owned))
                continue;
            // The property is null in the record when the player does not own it.
            offer = StructureOfferUiData{.StructureSlotDefinition = slot,
                                         .PropertyVO = owned,
                                         .CityCurrencyCost = *cost,
                                         .InfluencePointsReward = *reward};
            // An offer on an owned property is the best there is, so the search ends here.
            if (owned)
                return offer;
        }
    }
    return offer;
}

UiDataPtr StructureInfo()
{
    const auto built = DPL::StructureDataProvider().GetAllStructures();
    if (!built.empty())
        return InfoStructurePopupUiData{.StructureVO = built.front()};
    // Nothing built yet: the first structure as it stands once built, which nothing stores.
    for (const PropertyDefinition* property : DPL::GameDefinitionDataProvider().GetAll<PropertyDefinition>()) {
        for (const StructureSlotDefinition* slot : property->Structures) {
            // Slots can be null or name no structure. The first usable one ends both loops, and
            // its own slot number goes into the temporary structure.
            if (slot && slot->StructureDefinition)
                return InfoStructurePopupUiData{
                    .StructureVO = std::make_shared<StructureVO>(
                        *slot->StructureDefinition, StructureDefinition::StructureStartLevel, slot->StructureSlot)};
        }
    }
    // Reached only when nothing is built and no slot of any property names a structure.
    return {};
}

/// Tooltips open where a finger held their source; the sample's is held in the middle of the screen.
template <class Tooltip>
Tooltip CentredTooltip()
{
    Tooltip tooltip;
    // Converted to floats before halving, so an odd width of 1081 gives 540.5 and not 540.
    tooltip.InitialPosition = Vector2(Screen::Size()) / 2.0f;
    return tooltip;
}

UiDataPtr Guide()
{
    // As the guide first speaks in the first quarter, but without waiting for a tap that a tutorial would count.
    TutorialPanelUiData data;
    data.ShowText = true;
    // Text and name are given as keys, unlike the tooltip samples, which pass text already looked
    // up.
    data.Text = {.Key = "Base.FirstQuarterTutorial.PlayOn"};
    data.ShowGuideName = true;
    data.GuideName = {.Key = "Base.Tutorial.CharacterName"};
    return data;
}

UiDataPtr Vignette()
{
    // Around the player's level, as the tutorials show it.
    const SceneObject* level = SceneManager::Instance().Find("LevelButton");
    VignetteEffectUiData data;
    // The button is found by its object's name, so renaming it leaves this null. The effect is
    // then opened with no rectangle to surround.
    data.RectTransform = level ? level->GetComponent<RectTransform>() : nullptr;
    return data;
}

// Null in a scene without a camera controller. The overlay samples pass that on in their records.
Modules::CameraController* SceneCamera()
{
    return SceneManager::Instance().FindObjectOfType<Modules::CameraController>();
}

} // namespace

void RegisterDialogSamples()
{
    // Each sample is made from the town as it is when the developer opens the view. A view whose sample cannot be
    // made opens without a record and says so itself.
    UiTestData::Register("BuildingInfoPopup", [](Container&) { return BuildingInfo(); });
    UiTestData::Register("ManagerAutomatePopup", [](Container&) { return ManagerAutomation(); });
    UiTestData::Register("ManagerUpgradePopup", [](Container&) { return ManagerUpgrade(); });
    // The return type is spelled out where a lambda returns a struct or an empty list in braces,
    // so that each is converted to the pointer. Lambdas that only call a helper already have that
    // type.
    UiTestData::Register("ManagerUnlockedPopup", [](Container&) -> UiDataPtr {
        return ManagerUnlockPopupUiData{.Manager = SampleManagerDefinition()};
    });
    UiTestData::Register("QuarterEnteredPopup", [](Container&) -> UiDataPtr {
        const QuarterPtr quarter = SampleQuarter();
        // The quarter is copied below, so null has to be caught first. Samples that merely pass
        // the pointer on do without this test.
        if (!quarter)
            return {};
        // A copy, so that closing the sample pays nothing into the town.
        auto copy = std::make_shared<QuarterVO>(*quarter);
        copy->LastIdleProductionAmount = Modules::IdleNumber(0);
        // The three hours are a fixed sample value and are not worked out from the quarter's last
        // collection.
        return QuarterEnteredPopupUiData{.QuarterVO = std::move(copy),
                                         .TimeSinceLastCollection = TimeSpan::FromHours(3)};
    });
    UiTestData::Register("QuarterCompletedPopup", [](Container&) -> UiDataPtr {
        return QuarterCompletedPopupUiData{.QuarterVO = SampleQuarter()};
    });
    UiTestData::Register("QuarterBuildPopup", [](Container&) -> UiDataPtr {
        // A null definition is passed on in the record.
        return QuarterBuildPopupUiData{.QuarterDefinition = SampleQuarterDefinition()};
    });
    UiTestData::Register("QuarterLevelLockedPopup", [](Container&) -> UiDataPtr {
        const QuarterDefinition* quarter = SampleQuarterDefinition();
        // One above the player's level, so the requirement is always just out of reach: a player
        // at level 7 is shown 8. Without a quarter definition the category is a default one.
        return QuarterLevelLockedPopupUiData{.RequirementLevel = DPL::PlayerProfileDataProvider().GetPlayerLevel() + 1,
                                             .QuarterCategory =
                                                 quarter ? quarter->GetCategory() : QuarterCategoryEnumDTO{}};
    });
    UiTestData::Register("CompletedQuarterInfoPopup", [](Container&) -> UiDataPtr {
        return CompletedQuarterPopupUiData{.Quarter = SampleCompletedQuarter()};
    });
    UiTestData::Register("PrestigeQuarterInfoPopup", [](Container&) -> UiDataPtr {
        return PrestigeQuarterInfoPopupUiData{.Quarter = SampleCompletedQuarter()};
    });
    UiTestData::Register(UiViews::PrestigeQuarterWelcomePopup.Name(), [](Container&) -> UiDataPtr {
        return PrestigeQuarterWelcomePopupUiData{.Quarter = SampleCompletedQuarter()};
    });
    UiTestData::Register("NewBusinessRewardPopup", [](Container&) { return NewBusiness(); });
    UiTestData::Register("QuestDetailsInfoPopup", [](Container&) { return QuestDetailsInfo(); });
    UiTestData::Register("OpenChestPopup", [](Container&) { return OpenChest(); });
    UiTestData::Register("RewardUnboxingPopup", [](Container&) -> UiDataPtr {
        const auto rewards = SampleRewards();
        // The rewards are dereferenced for this record, so without them there is none.
        if (!rewards)
            return {};
        return RewardUnboxingPresenterUiData{.ResourceChanges = *rewards};
    });
    UiTestData::Register("ClaimRewardPopup", [](Container&) -> UiDataPtr {
        // This field takes the optional itself, so missing rewards are passed on and the popup
        // opens with a record all the same.
        return ClaimRewardPopupUiData{.ResourceChangesVO = SampleRewards()};
    });
    UiTestData::Register("BuyMissingResourcesPopup", [](Container&) { return MissingResources(); });
    UiTestData::Register("BuyMoreCurrencyPopup", [](Container&) -> UiDataPtr {
        ResourceVO missing = DPL::ResourceDataProvider().GetResource(ResourceConstants::Premium);
        // Changes a local copy, so the player's premium currency stays as it is.
        missing.Amount = 50;
        return BuyMoreCurrencyPopupUiData{.MissingCurrency = std::move(missing)};
    });
    UiTestData::Register("ShopPopup", [](Container&) -> UiDataPtr {
        const ShopPages& pages = DPL::ShopDataProvider().ShopOfferPages();
        // Opens on the first page in the container's order. The test for an empty container has to
        // come first, as begin() could not be dereferenced then.
        return ShopUiData{.ShopPage = pages.empty() ? std::string() : pages.begin()->first};
    });
    UiTestData::Register("QuestDetailsPopup", [](Container&) { return QuestDetails(); });
    UiTestData::Register("ArrowOverlay", [](Container&) { return Arrow(); });
    UiTestData::Register("AdFreeSoftCurrencyPopup", [](Container&) { return AdOffer(AdConstants::AdsSoftCurrency); });
    UiTestData::Register("AdFreeSpecialCurrencyPopup",
                         [](Container&) { return AdOffer(AdConstants::AdsSpecialCurrency); });
    UiTestData::Register("AnimatedMessagePopup", [](Container&) -> UiDataPtr {
        // Looked up when the view is opened and not at registration, so it follows the texts
        // loaded at that time.
        return AnimatedMessagePopupUiData{.AnimatedMessage =
                                              Loca::GetText(LocaKeys::Base::RewardChestPresenter::YourRewards)};
    });
    UiTestData::Register("InfoPopup", [](Container&) -> UiDataPtr {
        return InfoPopupUiData{.InfoAnimationType = InfoAnimationRegistrationType::SurvivalPointsInfo};
    });
    UiTestData::Register("GuildDetailsPopup", [](Container& context) -> UiDataPtr {
        // Without a guild to show, the popup founds one.
        return GuildDetailsUiData{.GuildVO = SampleGuild(context)};
    });
    UiTestData::Register("GuildMembersPopup", [](Container& context) -> UiDataPtr {
        GuildPtr guild = SampleGuild(context);
        // Members and messages mean nothing without a guild, so these two samples give no record,
        // while the details popup accepts a null one.
        if (!guild)
            return {};
        return GuildMembersUiData{.GuildVO = std::move(guild)};
    });
    UiTestData::Register("GuildMessagesPopup", [](Container& context) -> UiDataPtr {
        GuildPtr guild = SampleGuild(context);
        if (!guild)
            return {};
        return GuildMessagesUiData{.GuildVO = std::move(guild)};
    });
    UiTestData::Register("RankingPopup", [](Container&) -> UiDataPtr {
        // The record names the ranking and carries no entries of its own.
        return RankingUiData{.RankingName = RankingConstants::PlayerLevel};
    });
    UiTestData::Register("PropertyBuyPopup", [](Container&) { return PropertyForSale(); });
    UiTestData::Register("StructureBuyPopup", [](Container&) -> UiDataPtr {
        const auto offer = StructureOffer(false);
        // Both arms of the conditional must have one type, hence the explicit pointers. The offer
        // is copied into the popup's own record type.
        return offer ? UiDataPtr(BuyStructurePopupUiData{*offer}) : UiDataPtr();
    });
    UiTestData::Register("StructureBuyHousePopup", [](Container&) -> UiDataPtr {
        // The same search for the player's house, wrapped in a record type of its own so that the
        // house popup receives it.
        const auto offer = StructureOffer(true);
        return offer ? UiDataPtr(BuyHouseStructurePopupUiData{*offer}) : UiDataPtr();
    });
    UiTestData::Register("StructureInfoPopup", [](Container&) { return StructureInfo(); });
    UiTestData::Register("ResourceTooltip", [](Container&) -> UiDataPtr {
        auto tooltip = CentredTooltip<ResourceTooltipUiData>();
        tooltip.ResourceDefinition = DPL::GameDefinitionDataProvider().Get<ResourceDefinition>(ResourceConstants::City);
        return tooltip;
    });
    UiTestData::Register("InfoTooltip", [](Container&) -> UiDataPtr {
        namespace Texts = LocaKeys::Base::RewardDescriptions;
        auto tooltip = CentredTooltip<InfoTooltipUiData>();
        tooltip.Headline = Loca::GetText(Texts::CityCurrencyMultiplierHeadline);
        tooltip.Description = Loca::GetText(Texts::CityCurrencyMultiplierDescription);
        return tooltip;
    });
    UiTestData::Register("TextTooltip", [](Container&) -> UiDataPtr {
        // The text alone is set, as this tooltip is filled without a headline; the position comes
        // from the helper.
        auto tooltip = CentredTooltip<TextTooltipUiData>();
        tooltip.Description = Loca::GetText(LocaKeys::Base::RewardDescriptions::CityCurrencyMultiplierDescription);
        return tooltip;
    });
    UiTestData::Register("TutorialPanel", [](Container&) { return Guide(); });
    UiTestData::Register("VignetteEffect", [](Container&) { return Vignette(); });
    // The overlays follow the scene that is loaded: the quarter's selection there, the city's buttons on the map.
    UiTestData::Register("SelectedQuarter", [](Container&) -> UiDataPtr {
        // The presenter asks the provider whenever it has a camera, so on the city map it gets neither.
        auto* quarter = SceneManager::Instance().FindObjectOfType<FocusQuarterPresenter>();
        return SelectedQuarterUiData{.CameraController = quarter ? SceneCamera() : nullptr,
                                     .QuarterViewDataProvider = quarter};
    });
    UiTestData::Register("QuarterBuildOverlay", [](Container&) -> UiDataPtr {
        // Camera and presenter are looked up separately, so either can be null without the other.
        // Where the map has several quarters, the overlay gets the one that the scene search
        // returns.
        return QuarterBuildUiData{.CameraController = SceneCamera(),
                                  .CityQuarterPresenter =
                                      SceneManager::Instance().FindObjectOfType<CityQuarterPresenter>()};
    });
    UiTestData::Register("PropertyButtonOverlay", [](Container&) -> UiDataPtr {
        return PropertyButtonOverlayUiData{.CameraController = SceneCamera(),
                                           .CityPropertyPresenter =
                                               SceneManager::Instance().FindObjectOfType<CityPropertyPresenter>()};
    });
    UiTestData::Register("PropertyNotificationOverlay", [](Container&) -> UiDataPtr {
        // Takes the same camera and presenter as the button overlay above, but in its own record
        // type.
        return PropertyNotificationOverlayUiData{
            .CameraController = SceneCamera(),
            .CityPropertyPresenter = SceneManager::Instance().FindObjectOfType<CityPropertyPresenter>()};
    });
    UiTestData::Register("StructuresOverviewPanel", [](Container&) -> UiDataPtr {
        // Needs only the camera; no property or quarter is tied to this panel's record.
        return StructuresOverviewUiData{.CameraController = SceneCamera()};
    });
    UiTestData::Register("SupportPopup",
                         [](Container&) -> UiDataPtr { return SupportPopupUiData(Core::SupportLinks::support_link); });
}

} // namespace Zavrinto::Content
