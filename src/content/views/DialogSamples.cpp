#include "content/views/DialogSamples.h"

#include "engine/scene/SceneManager.h"
#include "game/design/DesignIds.h"
#include "game/design/IGameDefinitionDataProvider.h"
#include "game/design/definitions/BuildingDefinition.h"
#include "game/design/definitions/ManagerDefinition.h"
#include "game/design/definitions/ProcessDefinition.h"
#include "game/design/definitions/QuarterDefinition.h"
#include "game/design/definitions/QuestlineDefinition.h"
#include "game/devtools/UiTestData.h"
#include "game/features/building/BuildingInfoPopupUiData.h"
#include "game/features/building/NewBusinessRewardPopupUiData.h"
#include "game/features/chest/ClaimRewardPopupUiData.h"
#include "game/features/chest/IChestDataProvider.h"
#include "game/features/chest/OpenChestPopupUiData.h"
#include "game/features/chest/RewardUnboxingPresenterUiData.h"
#include "game/features/city/ICitiesDataProvider.h"
#include "game/features/managers/IManagerDataProvider.h"
#include "game/features/managers/ManagerAutomatePopupUiData.h"
#include "game/features/managers/ManagerUnlockPopupUiData.h"
#include "game/features/managers/ManagerVO.h"
#include "game/features/player/IPlayerProfileDataProvider.h"
#include "game/features/quarter/CompletedQuarterPopupUiData.h"
#include "game/features/quarter/IQuarterDataProvider.h"
#include "game/features/quarter/PrestigeQuarterPopupUiData.h"
#include "game/features/quarter/PrestigeQuarterWelcomePopupUiData.h"
#include "game/features/quarter/QuarterBuildPopupUiData.h"
#include "game/features/quarter/QuarterCompletedPopupUiData.h"
#include "game/features/quarter/QuarterEnteredPopupUiData.h"
#include "game/features/quarter/QuarterLevelLockedPopupUiData.h"
#include "game/features/quarter/QuarterVO.h"
#include "game/features/quarter/view/FocusQuarterPresenter.h"
#include "game/features/quests/IQuestlineDataProvider.h"
#include "game/features/quests/QuestDetailsInfoUiData.h"
#include "game/features/quests/QuestlineVO.h"
#include "game/features/resources/BuyMissingResourcesPopupUiData.h"
#include "game/features/resources/IResourceDataProvider.h"
#include "game/features/shop/BuyMoreCurrencyPopupUiData.h"
#include "game/features/shop/IShopDataProvider.h"
#include "game/features/shop/ShopUiData.h"
#include "game/integration/support/SupportPopupUiData.h"
#include "game/shell/DPL.h"
#include "game/ui/registry/UiViews.h"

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
    return quarters.empty() ? nullptr : quarters.front();
}

QuarterPtr SampleCompletedQuarter()
{
    const QuarterPtr completed = DPL::QuarterDataProvider().GetLatestCompletedQuarter();
    return completed ? completed : SampleQuarter();
}

const QuarterDefinition* SampleQuarterDefinition()
{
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
    for (const BuildingSlotDefinition* slot : quarter.PrestigeDefinition().BuildingSlotDefinitions) {
        if (slot && accept(*slot))
            return slot;
    }
    return nullptr;
}

const ManagerDefinition* SampleManagerDefinition()
{
    const auto all = DPL::GameDefinitionDataProvider().GetAll<ManagerDefinition>();
    return all.empty() ? nullptr : all.front();
}

/// What the quarter's quest line pays when it is done: a reward set that every design has.
std::optional<ResourceChangesVO> SampleRewards()
{
    const QuarterPtr quarter = SampleQuarter();
    if (!quarter || !quarter->PrestigeDefinition().QuestlineDefinition)
        return std::nullopt;
    const ProcessDefinition* process = quarter->PrestigeDefinition().QuestlineDefinition->ProcessDefinition;
    if (!process)
        return std::nullopt;
    return process->Finish.ResourceChanges;
}

UiDataPtr BuildingInfo()
{
    // Away from a quarter the popup is told of no slot, and says that it has nothing to show.
    BuildingInfoPopupUiData data;
    const QuarterPtr quarter = DPL::CitiesDataProvider().SelectedQuarter();
    const BuildingSlotDefinition* slot =
        quarter ? FindSlot(*quarter,
                           [&](const BuildingSlotDefinition& candidate) {
                               return candidate.IsAutomatable() && quarter->GetBuildingForSlot(candidate.BuildingSlot);
                           })
                : nullptr;
    if (!slot)
        return data;
    data.Slot = slot->BuildingSlot;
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
    return ManagerAutomatePopupUiData{
        .QuarterVO = quarter, .BuildingSlotDefinition = FindSlot(*quarter, [](const BuildingSlotDefinition& slot) {
                                  return slot.IsAutomatable();
                              })};
}

UiDataPtr ManagerUpgrade()
{
    const auto& owned = DPL::ManagerDataProvider().GetManagers();
    if (!owned.empty())
        return owned.begin()->second;
    // Nobody hired yet: a manager at the level that comes with the card, which nothing stores.
    const ManagerDefinition* definition = SampleManagerDefinition();
    if (!definition)
        return {};
    auto manager = std::make_shared<ManagerVO>(*definition);
    manager->Level = 1;
    return manager;
}

UiDataPtr NewBusiness()
{
    const QuarterPtr quarter = SampleQuarter();
    if (!quarter)
        return {};
    const BuildingSlotDefinition* empty = FindSlot(
        *quarter, [&](const BuildingSlotDefinition& slot) { return !quarter->GetBuildingForSlot(slot.BuildingSlot); });
    const BuildingSlotDefinition* any = FindSlot(*quarter, [](const BuildingSlotDefinition&) { return true; });
    if (!any)
        return {};
    return NewBusinessRewardPopupUiData{.QuarterVO = quarter, .BuildingSlotDefinition = empty ? empty : any};
}

UiDataPtr QuestDetailsInfo()
{
    const QuarterPtr quarter = SampleQuarter();
    if (!quarter)
        return {};
    const QuestlineDefinition* questline = quarter->PrestigeDefinition().QuestlineDefinition;
    for (const auto& [slot, progression] : DPL::QuestlineDataProvider().GetActiveQuests(questline)) {
        if (progression && progression->TaskDefinition)
            return QuestDetailsInfoUiData{.TaskDefinition = progression->TaskDefinition, .Quarter = quarter};
    }
    if (questline) {
        for (const QuestComponentDefinition* quest : questline->Components) {
            if (quest && !quest->QuestTaskDefinitions.empty())
                return QuestDetailsInfoUiData{.TaskDefinition = quest->QuestTaskDefinitions.front(),
                                              .Quarter = quarter};
        }
    }
    return {};
}

UiDataPtr OpenChest()
{
    const std::vector<ChestPtr> chests = DPL::ChestDataProvider().GetChests();
    ChestPtr chest = chests.empty() ? nullptr : chests.front();
    if (!chest) {
        // No chest yet: one that holds the quest line's reward. The server does not know it, so its opening is
        // refused and nothing is paid.
        chest = std::make_shared<ChestVO>(ChestVO{.ChestType = "lootbox.free", .ChestAssetId = "lootbox.free"});
        if (const auto rewards = SampleRewards())
            chest->Content = *rewards;
    }
    return OpenChestPopupUiData{
        .ChestVO = std::move(chest), .ChestPosition = {.Source = ChestPositionSource::UI}, .ShowBackground = true};
}

UiDataPtr MissingResources()
{
    std::vector<ResourceVO> missing{DPL::ResourceDataProvider().GetResource(ResourceConstants::City)};
    missing.front().Amount = 25;
    return BuyMissingResourcesPopupUiData{.MissingResources = std::move(missing)};
}

} // namespace

void RegisterDialogSamples()
{
    // Each sample is made from the town as it is when the developer opens the view. A view whose sample cannot be
    // made opens without a record and says so itself.
    UiTestData::Register("BuildingInfoPopup", [](Container&) { return BuildingInfo(); });
    UiTestData::Register("ManagerAutomatePopup", [](Container&) { return ManagerAutomation(); });
    UiTestData::Register("ManagerUpgradePopup", [](Container&) { return ManagerUpgrade(); });
    UiTestData::Register("ManagerUnlockedPopup", [](Container&) -> UiDataPtr {
        return ManagerUnlockPopupUiData{.Manager = SampleManagerDefinition()};
    });
    UiTestData::Register("QuarterEnteredPopup", [](Container&) -> UiDataPtr {
        const QuarterPtr quarter = SampleQuarter();
        if (!quarter)
            return {};
        // A copy, so that closing the sample pays nothing into the town.
        auto copy = std::make_shared<QuarterVO>(*quarter);
        copy->LastIdleProductionAmount = Modules::IdleNumber(0);
        return QuarterEnteredPopupUiData{.QuarterVO = std::move(copy),
                                         .TimeSinceLastCollection = TimeSpan::FromHours(3)};
    });
    UiTestData::Register("QuarterCompletedPopup", [](Container&) -> UiDataPtr {
        return QuarterCompletedPopupUiData{.QuarterVO = SampleQuarter()};
    });
    UiTestData::Register("QuarterBuildPopup", [](Container&) -> UiDataPtr {
        return QuarterBuildPopupUiData{.QuarterDefinition = SampleQuarterDefinition()};
    });
    UiTestData::Register("QuarterLevelLockedPopup", [](Container&) -> UiDataPtr {
        const QuarterDefinition* quarter = SampleQuarterDefinition();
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
        if (!rewards)
            return {};
        return RewardUnboxingPresenterUiData{.ResourceChanges = *rewards};
    });
    UiTestData::Register("ClaimRewardPopup", [](Container&) -> UiDataPtr {
        return ClaimRewardPopupUiData{.ResourceChangesVO = SampleRewards()};
    });
    UiTestData::Register("BuyMissingResourcesPopup", [](Container&) { return MissingResources(); });
    UiTestData::Register("BuyMoreCurrencyPopup", [](Container&) -> UiDataPtr {
        ResourceVO missing = DPL::ResourceDataProvider().GetResource(ResourceConstants::Premium);
        missing.Amount = 50;
        return BuyMoreCurrencyPopupUiData{.MissingCurrency = std::move(missing)};
    });
    UiTestData::Register("ShopPopup", [](Container&) -> UiDataPtr {
        const ShopPages& pages = DPL::ShopDataProvider().ShopOfferPages();
        return ShopUiData{.ShopPage = pages.empty() ? std::string() : pages.begin()->first};
    });
    UiTestData::Register("SupportPopup",
                         [](Container&) -> UiDataPtr { return SupportPopupUiData(Core::SupportLinks::support_link); });
}

} // namespace Zavrinto::Content
