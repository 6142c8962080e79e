/*
 * Defines the static view objects that callers hand to the UI service, then binds them to their
 * templates. Each object is built with a name and, for a few, an open behaviour and a full-screen
 * flag; the address of its template comes later, from the catalogue entry that Init passes in.
 * Init therefore has to run before the first template is loaded. Header, definitions and bindings
 * keep one order, which makes a gap easy to spot: 80 definitions face 77 bindings, the difference
 * being the three views named above Init. A new view with a template needs a line in all three
 * places and a catalogue entry.
 */
#include "game/ui/registry/UiViews.h"

#include "game/ui/registry/UiTemplatesCatalogue.h"

namespace Zavrinto::Game {

namespace {

using Core::OpenBehaviour;
using View = AssetReferenceUiDefinition;

// Gives the bare bool in the constructor calls below a readable name. It is the third argument, so
// a view that wants it has to state its OpenBehaviour as well. The unnamed namespace keeps this
// name and the short alias View out of the other sources.
constexpr bool FullScreen = true;

} // namespace

// A static member of class type that the struct only declares needs exactly one definition, which
// is why each view appears here. Objects in one source are initialised from top to bottom, but the
// order between sources is not fixed, so the initialiser of a static object elsewhere must not
// count on these being built.
const View UiViews::GameLoadingScreen{"GameLoadingScreen"};
const View UiViews::SwitchStateLoadingScreen{"SwitchStateLoadingScreen"};
// InteractionBlockService preloads this view and InvisibleInputBlocker, and keeps each open on the
// InteractionBlock layer while that view's own count of requests is above zero.
const View UiViews::LoadingSpinner{"LoadingSpinner"};
const View UiViews::InvisibleInputBlocker{"InvisibleInputBlocker"};
const View UiViews::VignetteEffect{"VignetteEffect"};
const View UiViews::RenovatedQuarterEffect{"RenovatedQuarterEffect"};
const View UiViews::ResourceTooltip{"ResourceTooltip"};
const View UiViews::InfoTooltip{"InfoTooltip"};
const View UiViews::TextTooltip{"TextTooltip"};
const View UiViews::BlimpNotification{"BlimpNotification"};
const View UiViews::ArrowOverlay{"ArrowOverlay"};
const View UiViews::LootFeedback{"LootFeedback"};
const View UiViews::SelectedQuarter{"SelectedQuarter"};
// The string differs from the member here: it says QuarterProductionOverlay, while the catalogue
// entry is QuarterProduction like the member. QuarterPrestige and PrestigeQuarterWelcomePopup also
// have a string of their own, so search for both forms when tracing one of these by name.
const View UiViews::QuarterProduction{"QuarterProductionOverlay"};
const View UiViews::QuarterBuildOverlay{"QuarterBuildOverlay"};
const View UiViews::PropertyNotificationOverlay{"PropertyNotificationOverlay"};
const View UiViews::QuarterPrestige{"QuarterPrestigeOverlay"};
const View UiViews::PropertyButtonOverlay{"PropertyButtonOverlay"};
const View UiViews::TopInterfacePanel{"TopInterfacePanel"};
const View UiViews::BottomInterfacePanel{"BottomInterfacePanel"};
const View UiViews::QuestsPanel{"QuestsPanel"};
const View UiViews::StructuresOverviewPanel{"StructuresOverviewPanel"};
const View UiViews::MoveModePanel{"MoveModePanel"};
const View UiViews::RightSlideInElementsPanel{"RightSlideInElementsPanel"};
const View UiViews::GuildPanel{"GuildPanel"};
const View UiViews::ToastNotificationsPanel{"ToastNotificationsPanel"};
const View UiViews::PerformancePanel{"PerformancePanel"};
// Modal has to be written out here whatever the constructor's default is, because the full-screen
// flag comes after it. ShopPopup and UiTestPopup do the same; a view given just a name takes the
// defaults declared with AssetReferenceUiDefinition.
const View UiViews::OptionsPopup{"OptionsPopup", OpenBehaviour::Modal, FullScreen};
const View UiViews::LanguagePopup{"LanguagePopup"};
const View UiViews::ServerSelectionPopup{"ServerSelectionPopup"};
const View UiViews::GuildSearchPopup{"GuildSearchPopup"};
const View UiViews::GuildDetailsPopup{"GuildDetailsPopup"};
const View UiViews::GuildMembersPopup{"GuildMembersPopup"};
const View UiViews::GuildMessagesPopup{"GuildMessagesPopup"};
// This and ConfirmationPopup are the two views that ask for Stacked. The behaviour is given at
// construction and Init sets nothing but the address, so a change of behaviour belongs in this
// list.
const View UiViews::AlertPopup{"AlertPopup", OpenBehaviour::Stacked};
const View UiViews::ConfirmationPopup{"ConfirmationPopup", OpenBehaviour::Stacked};
const View UiViews::CrmInterstitialPopup{"CrmInterstitialPopup"};
const View UiViews::SupportPopup{"SupportPopup"};
const View UiViews::ShopPopup{"ShopPopup", OpenBehaviour::Modal, FullScreen};
const View UiViews::BuyMissingResourcesPopup{"BuyMissingResourcesPopup"};
const View UiViews::BuyMoreCurrencyPopup{"BuyMoreCurrencyPopup"};
const View UiViews::OpenChestPopup{"OpenChestPopup"};
const View UiViews::ServerCheatPopup{"ServerCheatPopup"};
const View UiViews::InfoPopup{"InfoPopup"};
const View UiViews::AnimatedMessagePopup{"AnimatedMessagePopup"};
// Giving this view a template takes a new catalogue entry as well as a line in Init, between
// AnimatedMessagePopup and RankingPopup if the order is to be kept.
const View UiViews::JournalSupportPopup{"JournalSupportPopup"};
const View UiViews::RankingPopup{"RankingPopup"};
const View UiViews::QuarterCompletedPopup{"QuarterCompletedPopup"};
const View UiViews::QuarterEnteredPopup{"QuarterEnteredPopup"};
const View UiViews::QuarterBuildPopup{"QuarterBuildPopup"};
const View UiViews::CompletedQuarterInfoPopup{"CompletedQuarterInfoPopup"};
const View UiViews::QuarterLockedPopup{"QuarterLockedPopup"};
const View UiViews::QuarterLevelLockedPopup{"QuarterLevelLockedPopup"};
const View UiViews::PrestigeQuarterInfoPopup{"PrestigeQuarterInfoPopup"};
// Known by two names: the string says Details, the member and its catalogue entry say Welcome.
// Renaming the member leaves the string as it is, and the compiler does not connect the two.
const View UiViews::PrestigeQuarterWelcomePopup{"PrestigeQuarterDetailsPopup"};
const View UiViews::ManagerPopup{"ManagerPopup"};
const View UiViews::ManagerUpgradePopup{"ManagerUpgradePopup"};
const View UiViews::ManagerAutomatePopup{"ManagerAutomatePopup"};
const View UiViews::ManagerUnlockedPopup{"ManagerUnlockedPopup"};
const View UiViews::ClaimRewardPopup{"ClaimRewardPopup"};
const View UiViews::RewardUnboxingPopup{"RewardUnboxingPopup"};
const View UiViews::LootboxShopPopup{"LootboxShopPopup"};
const View UiViews::NewBusinessRewardPopup{"NewBusinessRewardPopup"};
const View UiViews::BuildingInfoPopup{"BuildingInfoPopup"};
const View UiViews::AdFreeSpecialCurrencyPopup{"AdFreeSpecialCurrencyPopup"};
const View UiViews::AdFreeSoftCurrencyPopup{"AdFreeSoftCurrencyPopup"};
const View UiViews::AdCampaignPopup{"AdCampaignPopup"};
const View UiViews::PropertyBuyPopup{"PropertyBuyPopup"};
const View UiViews::StructureBuyHousePopup{"StructureBuyHousePopup"};
const View UiViews::StructureBuyPopup{"StructureBuyPopup"};
const View UiViews::StructureInfoPopup{"StructureInfoPopup"};
const View UiViews::TutorialPanel{"TutorialPanel"};
const View UiViews::TutorialIntroductionPanel{"TutorialIntroductionPanel"};
// A view of its own, separate from InvisibleInputBlocker; the counts in InteractionBlockService do
// not cover it.
const View UiViews::TutorialInputBlocker{"TutorialInputBlocker"};
const View UiViews::PlayerLevelPopup{"PlayerLevelPopup"};
const View UiViews::SurveyPopup{"SurveyPopup"};
const View UiViews::EndGameSurveyPopup{"EndGameSurveyPopup"};
const View UiViews::QuestDetailsPopup{"QuestDetailsPopup"};
const View UiViews::QuestDetailsInfoPopup{"QuestDetailsInfoPopup"};
const View UiViews::UiTestPopup{"UiTestPopup", OpenBehaviour::Modal, FullScreen};

// RenovatedQuarterEffect is loaded by the effect itself; JournalSupportPopup and UiTestPopup have no template.
void UiViews::Init(const UiTemplatesCatalogue& catalogue)
{
    // The views are const, so these calls compile only because SetAssetReference can be called on
    // a const object; each view stays the same object while its address is filled in. The pairs
    // are matched by hand: a wrong entry of the same type would compile and give a view the
    // template of another, and a line left out goes unnoticed by the compiler too.
    GameLoadingScreen.SetAssetReference(catalogue.GameLoadingScreen);
    SwitchStateLoadingScreen.SetAssetReference(catalogue.SwitchStateLoadingScreen);
    LoadingSpinner.SetAssetReference(catalogue.LoadingSpinner);
    InvisibleInputBlocker.SetAssetReference(catalogue.InvisibleInputBlocker);
    VignetteEffect.SetAssetReference(catalogue.VignetteEffect);
    ResourceTooltip.SetAssetReference(catalogue.ResourceTooltip);
    InfoTooltip.SetAssetReference(catalogue.InfoTooltip);
    TextTooltip.SetAssetReference(catalogue.TextTooltip);
    BlimpNotification.SetAssetReference(catalogue.BlimpNotification);
    ArrowOverlay.SetAssetReference(catalogue.ArrowOverlay);
    LootFeedback.SetAssetReference(catalogue.LootFeedback);
    SelectedQuarter.SetAssetReference(catalogue.SelectedQuarter);
    QuarterProduction.SetAssetReference(catalogue.QuarterProduction);
    // The one binding where member and entry have different names: the catalogue calls it
    // QuarterBuild. QuarterBuildPopup is another view, bound further down from the entry of its
    // own name.
    QuarterBuildOverlay.SetAssetReference(catalogue.QuarterBuild);
    PropertyNotificationOverlay.SetAssetReference(catalogue.PropertyNotificationOverlay);
    QuarterPrestige.SetAssetReference(catalogue.QuarterPrestige);
    PropertyButtonOverlay.SetAssetReference(catalogue.PropertyButtonOverlay);
    TopInterfacePanel.SetAssetReference(catalogue.TopInterfacePanel);
    BottomInterfacePanel.SetAssetReference(catalogue.BottomInterfacePanel);
    QuestsPanel.SetAssetReference(catalogue.QuestsPanel);
    StructuresOverviewPanel.SetAssetReference(catalogue.StructuresOverviewPanel);
    MoveModePanel.SetAssetReference(catalogue.MoveModePanel);
    RightSlideInElementsPanel.SetAssetReference(catalogue.RightSlideInElementsPanel);
    GuildPanel.SetAssetReference(catalogue.GuildPanel);
    ToastNotificationsPanel.SetAssetReference(catalogue.ToastNotificationsPanel);
    PerformancePanel.SetAssetReference(catalogue.PerformancePanel);
    OptionsPopup.SetAssetReference(catalogue.OptionsPopup);
    LanguagePopup.SetAssetReference(catalogue.LanguagePopup);
    ServerSelectionPopup.SetAssetReference(catalogue.ServerSelectionPopup);
    GuildSearchPopup.SetAssetReference(catalogue.GuildSearchPopup);
    GuildDetailsPopup.SetAssetReference(catalogue.GuildDetailsPopup);
    GuildMembersPopup.SetAssetReference(catalogue.GuildMembersPopup);
    GuildMessagesPopup.SetAssetReference(catalogue.GuildMessagesPopup);
    AlertPopup.SetAssetReference(catalogue.AlertPopup);
    ConfirmationPopup.SetAssetReference(catalogue.ConfirmationPopup);
    CrmInterstitialPopup.SetAssetReference(catalogue.CrmInterstitialPopup);
    SupportPopup.SetAssetReference(catalogue.SupportPopup);
    ShopPopup.SetAssetReference(catalogue.ShopPopup);
    BuyMissingResourcesPopup.SetAssetReference(catalogue.BuyMissingResourcesPopup);
    BuyMoreCurrencyPopup.SetAssetReference(catalogue.BuyMoreCurrencyPopup);
    OpenChestPopup.SetAssetReference(catalogue.OpenChestPopup);
    ServerCheatPopup.SetAssetReference(catalogue.ServerCheatPopup);
    InfoPopup.SetAssetReference(catalogue.InfoPopup);
    AnimatedMessagePopup.SetAssetReference(catalogue.AnimatedMessagePopup);
    RankingPopup.SetAssetReference(catalogue.RankingPopup);
    QuarterCompletedPopup.SetAssetReference(catalogue.QuarterCompletedPopup);
    QuarterEnteredPopup.SetAssetReference(catalogue.QuarterEnteredPopup);
    QuarterBuildPopup.SetAssetReference(catalogue.QuarterBuildPopup);
    CompletedQuarterInfoPopup.SetAssetReference(catalogue.CompletedQuarterInfoPopup);
    QuarterLockedPopup.SetAssetReference(catalogue.QuarterLockedPopup);
    QuarterLevelLockedPopup.SetAssetReference(catalogue.QuarterLevelLockedPopup);
    PrestigeQuarterInfoPopup.SetAssetReference(catalogue.PrestigeQuarterInfoPopup);
    PrestigeQuarterWelcomePopup.SetAssetReference(catalogue.PrestigeQuarterWelcomePopup);
    ManagerPopup.SetAssetReference(catalogue.ManagerPopup);
    ManagerUpgradePopup.SetAssetReference(catalogue.ManagerUpgradePopup);
    ManagerAutomatePopup.SetAssetReference(catalogue.ManagerAutomatePopup);
    ManagerUnlockedPopup.SetAssetReference(catalogue.ManagerUnlockedPopup);
    ClaimRewardPopup.SetAssetReference(catalogue.ClaimRewardPopup);
    RewardUnboxingPopup.SetAssetReference(catalogue.RewardUnboxingPopup);
    LootboxShopPopup.SetAssetReference(catalogue.LootboxShopPopup);
    NewBusinessRewardPopup.SetAssetReference(catalogue.NewBusinessRewardPopup);
    BuildingInfoPopup.SetAssetReference(catalogue.BuildingInfoPopup);
    AdFreeSpecialCurrencyPopup.SetAssetReference(catalogue.AdFreeSpecialCurrencyPopup);
    AdFreeSoftCurrencyPopup.SetAssetReference(catalogue.AdFreeSoftCurrencyPopup);
    AdCampaignPopup.SetAssetReference(catalogue.AdCampaignPopup);
    PropertyBuyPopup.SetAssetReference(catalogue.PropertyBuyPopup);
    StructureBuyHousePopup.SetAssetReference(catalogue.StructureBuyHousePopup);
    StructureBuyPopup.SetAssetReference(catalogue.StructureBuyPopup);
    StructureInfoPopup.SetAssetReference(catalogue.StructureInfoPopup);
    TutorialPanel.SetAssetReference(catalogue.TutorialPanel);
    TutorialIntroductionPanel.SetAssetReference(catalogue.TutorialIntroductionPanel);
    TutorialInputBlocker.SetAssetReference(catalogue.TutorialInputBlocker);
    PlayerLevelPopup.SetAssetReference(catalogue.PlayerLevelPopup);
    SurveyPopup.SetAssetReference(catalogue.SurveyPopup);
    EndGameSurveyPopup.SetAssetReference(catalogue.EndGameSurveyPopup);
    QuestDetailsPopup.SetAssetReference(catalogue.QuestDetailsPopup);
    QuestDetailsInfoPopup.SetAssetReference(catalogue.QuestDetailsInfoPopup);
}

} // namespace Zavrinto::Game
