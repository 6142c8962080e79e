/*
 * Declares the fixed set of view objects that the game's code names when it preloads, opens or
 * closes a piece of UI. A caller passes a member such as UiViews::LoadingSpinner by reference as
 * an IUiDefinition, together with a layer, as InteractionBlockService does. The full type is
 * included so that this conversion works for whoever includes this header. The objects are defined
 * in the source file, once for the whole program, and Init fills in the addresses before templates
 * are loaded. Because views are told apart by identity, code has to refer to these objects and not
 * to copies of them.
 */
#pragma once

#include "game/integration/ui/AssetReferenceUiDefinition.h"

namespace Zavrinto::Game {

// Declared only: Init takes the catalogue by reference, so its full type is needed in the source
// file alone, and a change to the catalogue does not reach the users of this header.
class UiTemplatesCatalogue;

/// Every view of the game, to be opened through IUiService on one of the UiLayers and compared by identity.
struct UiViews {
    /// Gives the views their templates' addresses for this run.
    static void Init(const UiTemplatesCatalogue& catalogue);

    // These are declarations; the name, open behaviour and full-screen flag are given in the
    // source file. A view declared here but not defined there still compiles, and fails at link
    // time once something uses it. Being const, a view cannot be replaced by plain assignment from
    // a caller.
    static const AssetReferenceUiDefinition GameLoadingScreen;
    static const AssetReferenceUiDefinition SwitchStateLoadingScreen;
    static const AssetReferenceUiDefinition LoadingSpinner;
    static const AssetReferenceUiDefinition InvisibleInputBlocker;
    static const AssetReferenceUiDefinition VignetteEffect;
    static const AssetReferenceUiDefinition RenovatedQuarterEffect;
    static const AssetReferenceUiDefinition ResourceTooltip;
    static const AssetReferenceUiDefinition InfoTooltip;
    static const AssetReferenceUiDefinition TextTooltip;
    static const AssetReferenceUiDefinition BlimpNotification;
    static const AssetReferenceUiDefinition ArrowOverlay;
    static const AssetReferenceUiDefinition LootFeedback;
    static const AssetReferenceUiDefinition SelectedQuarter;
    static const AssetReferenceUiDefinition QuarterProduction;
    // Bound to the catalogue entry QuarterBuild; the other bound views use an entry with the
    // member's own name.
    static const AssetReferenceUiDefinition QuarterBuildOverlay;
    static const AssetReferenceUiDefinition PropertyNotificationOverlay;
    static const AssetReferenceUiDefinition QuarterPrestige;
    static const AssetReferenceUiDefinition PropertyButtonOverlay;
    static const AssetReferenceUiDefinition TopInterfacePanel;
    static const AssetReferenceUiDefinition BottomInterfacePanel;
    static const AssetReferenceUiDefinition QuestsPanel;
    static const AssetReferenceUiDefinition StructuresOverviewPanel;
    static const AssetReferenceUiDefinition MoveModePanel;
    static const AssetReferenceUiDefinition RightSlideInElementsPanel;
    static const AssetReferenceUiDefinition GuildPanel;
    static const AssetReferenceUiDefinition ToastNotificationsPanel;
    static const AssetReferenceUiDefinition PerformancePanel;
    // One of three full-screen views, with ShopPopup and UiTestPopup; the flag is set where they
    // are defined.
    static const AssetReferenceUiDefinition OptionsPopup;
    static const AssetReferenceUiDefinition LanguagePopup;
    static const AssetReferenceUiDefinition ServerSelectionPopup;
    static const AssetReferenceUiDefinition GuildSearchPopup;
    static const AssetReferenceUiDefinition GuildDetailsPopup;
    static const AssetReferenceUiDefinition GuildMembersPopup;
    static const AssetReferenceUiDefinition GuildMessagesPopup;
    // Defined with OpenBehaviour::Stacked, as is ConfirmationPopup; no other view asks for it.
    static const AssetReferenceUiDefinition AlertPopup;
    static const AssetReferenceUiDefinition ConfirmationPopup;
    static const AssetReferenceUiDefinition CrmInterstitialPopup;
    static const AssetReferenceUiDefinition SupportPopup;
    static const AssetReferenceUiDefinition ShopPopup;
    static const AssetReferenceUiDefinition BuyMissingResourcesPopup;
    static const AssetReferenceUiDefinition BuyMoreCurrencyPopup;
    static const AssetReferenceUiDefinition OpenChestPopup;
    static const AssetReferenceUiDefinition ServerCheatPopup;
    static const AssetReferenceUiDefinition InfoPopup;
    static const AssetReferenceUiDefinition AnimatedMessagePopup;
    static const AssetReferenceUiDefinition JournalSupportPopup;
    static const AssetReferenceUiDefinition RankingPopup;
    static const AssetReferenceUiDefinition QuarterCompletedPopup;
    static const AssetReferenceUiDefinition QuarterEnteredPopup;
    static const AssetReferenceUiDefinition QuarterBuildPopup;
    static const AssetReferenceUiDefinition CompletedQuarterInfoPopup;
    static const AssetReferenceUiDefinition QuarterLockedPopup;
    static const AssetReferenceUiDefinition QuarterLevelLockedPopup;
    static const AssetReferenceUiDefinition PrestigeQuarterInfoPopup;
    // The string given to this view is PrestigeQuarterDetailsPopup, so look for that where its own
    // name turns up instead of the member's.
    static const AssetReferenceUiDefinition PrestigeQuarterWelcomePopup;
    static const AssetReferenceUiDefinition ManagerPopup;
    static const AssetReferenceUiDefinition ManagerUpgradePopup;
    static const AssetReferenceUiDefinition ManagerAutomatePopup;
    static const AssetReferenceUiDefinition ManagerUnlockedPopup;
    static const AssetReferenceUiDefinition ClaimRewardPopup;
    static const AssetReferenceUiDefinition RewardUnboxingPopup;
    static const AssetReferenceUiDefinition LootboxShopPopup;
    static const AssetReferenceUiDefinition NewBusinessRewardPopup;
    static const AssetReferenceUiDefinition BuildingInfoPopup;
    static const AssetReferenceUiDefinition AdFreeSpecialCurrencyPopup;
    static const AssetReferenceUiDefinition AdFreeSoftCurrencyPopup;
    static const AssetReferenceUiDefinition AdCampaignPopup;
    static const AssetReferenceUiDefinition PropertyBuyPopup;
    static const AssetReferenceUiDefinition StructureBuyHousePopup;
    static const AssetReferenceUiDefinition StructureBuyPopup;
    static const AssetReferenceUiDefinition StructureInfoPopup;
    static const AssetReferenceUiDefinition TutorialPanel;
    static const AssetReferenceUiDefinition TutorialIntroductionPanel;
    static const AssetReferenceUiDefinition TutorialInputBlocker;
    static const AssetReferenceUiDefinition PlayerLevelPopup;
    static const AssetReferenceUiDefinition SurveyPopup;
    static const AssetReferenceUiDefinition EndGameSurveyPopup;
    static const AssetReferenceUiDefinition QuestDetailsPopup;
    static const AssetReferenceUiDefinition QuestDetailsInfoPopup;
    static const AssetReferenceUiDefinition UiTestPopup;
};

} // namespace Zavrinto::Game
