/*
 * Ties each view to the template that draws it, through an address that both sides take from the
 * same entry. Content calls Register with a pointer to an entry and a builder, and Initialize
 * passes the catalogue's addresses to UiViews. Register reads a default-built catalogue and not
 * the one that the context owns. The two agree only as long as the entries keep their initial
 * values, so an address is changed here in its initializer and not on an instance.
 */
#pragma once

#include "engine/assets/Assets.h"
#include "engine/container/Lifecycle.h"

namespace Zavrinto::Game {

/// The address of each view's template: "Ui/" and the entry's name. A view shows whatever content has registered
/// there. The scene's context owns it.
class UiTemplatesCatalogue final : public Engine::IInitializable {
public:
    using Entry = Engine::AssetReference UiTemplatesCatalogue::*;

    /// For content: `UiTemplatesCatalogue::Register(&UiTemplatesCatalogue::AlertPopup, BuildAlertPopup);`
    /// The template is named after the entry, and its root must carry a UiPresenter.
    static void Register(Entry entry, Engine::Template::Builder build);

    /// Hands the addresses to UiViews.
    void Initialize() override;

    // The string repeats the member's name by hand, here giving "Ui/GameLoadingScreen", and
    // nothing checks that the two agree. When adding or renaming an entry, change both: two
    // entries with the same string would share one address, and the template of one would be
    // registered where the other's belongs. Entries are plain members and not static ones, because
    // Entry is a pointer to a member.
    Engine::AssetReference GameLoadingScreen = At("GameLoadingScreen");
    Engine::AssetReference SwitchStateLoadingScreen = At("SwitchStateLoadingScreen");
    Engine::AssetReference LoadingSpinner = At("LoadingSpinner");
    Engine::AssetReference InvisibleInputBlocker = At("InvisibleInputBlocker");
    Engine::AssetReference VignetteEffect = At("VignetteEffect");
    Engine::AssetReference RenovatedQuarterEffect = At("RenovatedQuarterEffect");
    Engine::AssetReference ResourceTooltip = At("ResourceTooltip");
    Engine::AssetReference InfoTooltip = At("InfoTooltip");
    Engine::AssetReference TextTooltip = At("TextTooltip");
    Engine::AssetReference BlimpNotification = At("BlimpNotification");
    Engine::AssetReference ArrowOverlay = At("ArrowOverlay");
    Engine::AssetReference LootFeedback = At("LootFeedback");
    Engine::AssetReference SelectedQuarter = At("SelectedQuarter");
    Engine::AssetReference QuarterProduction = At("QuarterProduction");
    Engine::AssetReference QuarterBuild = At("QuarterBuild");
    Engine::AssetReference QuarterPrestige = At("QuarterPrestige");
    Engine::AssetReference PropertyButtonOverlay = At("PropertyButtonOverlay");
    Engine::AssetReference MoveModePanel = At("MoveModePanel");
    Engine::AssetReference RightSlideInElementsPanel = At("RightSlideInElementsPanel");
    Engine::AssetReference GuildPanel = At("GuildPanel");
    Engine::AssetReference ToastNotificationsPanel = At("ToastNotificationsPanel");
    Engine::AssetReference TopInterfacePanel = At("TopInterfacePanel");
    Engine::AssetReference BottomInterfacePanel = At("BottomInterfacePanel");
    Engine::AssetReference QuestsPanel = At("QuestsPanel");
    Engine::AssetReference StructuresOverviewPanel = At("StructuresOverviewPanel");
    Engine::AssetReference PerformancePanel = At("PerformancePanel");
    Engine::AssetReference TutorialPanel = At("TutorialPanel");
    Engine::AssetReference TutorialIntroductionPanel = At("TutorialIntroductionPanel");
    // Its address differs from that of InvisibleInputBlocker, so content registers a template for
    // each.
    Engine::AssetReference TutorialInputBlocker = At("TutorialInputBlocker");
    Engine::AssetReference OptionsPopup = At("OptionsPopup");
    Engine::AssetReference LanguagePopup = At("LanguagePopup");
    Engine::AssetReference ServerSelectionPopup = At("ServerSelectionPopup");
    // For this entry Register finds "Ui/AlertPopup" and cuts the three characters of the prefix,
    // which leaves "AlertPopup" as the template's name.
    Engine::AssetReference AlertPopup = At("AlertPopup");
    Engine::AssetReference ConfirmationPopup = At("ConfirmationPopup");
    Engine::AssetReference CrmInterstitialPopup = At("CrmInterstitialPopup");
    Engine::AssetReference SupportPopup = At("SupportPopup");
    Engine::AssetReference ShopPopup = At("ShopPopup");
    Engine::AssetReference BuyMissingResourcesPopup = At("BuyMissingResourcesPopup");
    Engine::AssetReference BuyMoreCurrencyPopup = At("BuyMoreCurrencyPopup");
    Engine::AssetReference OpenChestPopup = At("OpenChestPopup");
    Engine::AssetReference ServerCheatPopup = At("ServerCheatPopup");
    Engine::AssetReference InfoPopup = At("InfoPopup");
    Engine::AssetReference AnimatedMessagePopup = At("AnimatedMessagePopup");
    Engine::AssetReference GuildSearchPopup = At("GuildSearchPopup");
    Engine::AssetReference GuildDetailsPopup = At("GuildDetailsPopup");
    Engine::AssetReference GuildMembersPopup = At("GuildMembersPopup");
    Engine::AssetReference GuildMessagesPopup = At("GuildMessagesPopup");
    Engine::AssetReference RankingPopup = At("RankingPopup");
    // The quests panel opens the view of this name right after it has run the action that
    // completes the questline.
    Engine::AssetReference QuarterCompletedPopup = At("QuarterCompletedPopup");
    Engine::AssetReference QuarterEnteredPopup = At("QuarterEnteredPopup");
    Engine::AssetReference QuarterLevelLockedPopup = At("QuarterLevelLockedPopup");
    Engine::AssetReference QuarterLockedPopup = At("QuarterLockedPopup");
    Engine::AssetReference QuarterBuildPopup = At("QuarterBuildPopup");
    Engine::AssetReference CompletedQuarterInfoPopup = At("CompletedQuarterInfoPopup");
    Engine::AssetReference PrestigeQuarterInfoPopup = At("PrestigeQuarterInfoPopup");
    Engine::AssetReference PrestigeQuarterWelcomePopup = At("PrestigeQuarterWelcomePopup");
    // An entry's place in the list means nothing to Register, which finds it by its member
    // pointer, so an overlay can stand among popups.
    Engine::AssetReference PropertyNotificationOverlay = At("PropertyNotificationOverlay");
    Engine::AssetReference ManagerPopup = At("ManagerPopup");
    Engine::AssetReference ManagerUpgradePopup = At("ManagerUpgradePopup");
    Engine::AssetReference ManagerAutomatePopup = At("ManagerAutomatePopup");
    Engine::AssetReference ManagerUnlockedPopup = At("ManagerUnlockedPopup");
    Engine::AssetReference ClaimRewardPopup = At("ClaimRewardPopup");
    // Quest rows wait for the view of this name to close before they complete a task whose reward
    // is unboxed. Showing such a reward through another view would leave the task uncompleted.
    Engine::AssetReference RewardUnboxingPopup = At("RewardUnboxingPopup");
    Engine::AssetReference LootboxShopPopup = At("LootboxShopPopup");
    Engine::AssetReference NewBusinessRewardPopup = At("NewBusinessRewardPopup");
    Engine::AssetReference BuildingInfoPopup = At("BuildingInfoPopup");
    Engine::AssetReference AdFreeSpecialCurrencyPopup = At("AdFreeSpecialCurrencyPopup");
    Engine::AssetReference AdFreeSoftCurrencyPopup = At("AdFreeSoftCurrencyPopup");
    Engine::AssetReference AdCampaignPopup = At("AdCampaignPopup");
    Engine::AssetReference PropertyBuyPopup = At("PropertyBuyPopup");
    Engine::AssetReference StructureBuyPopup = At("StructureBuyPopup");
    Engine::AssetReference StructureInfoPopup = At("StructureInfoPopup");
    Engine::AssetReference StructureBuyHousePopup = At("StructureBuyHousePopup");
    Engine::AssetReference PlayerLevelPopup = At("PlayerLevelPopup");
    Engine::AssetReference SurveyPopup = At("SurveyPopup");
    Engine::AssetReference EndGameSurveyPopup = At("EndGameSurveyPopup");
    // Opened by a tap on a quest row, or by the quests panel when it is asked to show a task. The
    // opener passes a callback, which the dialog runs when the reward is collected.
    Engine::AssetReference QuestDetailsPopup = At("QuestDetailsPopup");
    // Opened from the quest details on the same layer, while the details stay open beneath it.
    Engine::AssetReference QuestDetailsInfoPopup = At("QuestDetailsInfoPopup");

private:
    // Static, because the initializers above call it while the catalogue is still being built.
    // They may do so before its declaration, since default member initializers see the whole
    // class. The name is copied into a string that the reference owns, so the argument need not
    // outlive the call.
    static Engine::AssetReference At(std::string_view name);
};

} // namespace Zavrinto::Game
