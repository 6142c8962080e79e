/*
 * Runs the bottom bar: three tabs that each open a view, and one navigation button whose icon and
 * action depend on the present state. A tab's change arrives at ToggleTabBarView, which closes the
 * open view and, for a tab turned on, opens the new one. _openTabBarDefinition remembers that view
 * and makes the navigation button lead back while it is set. A view closed from elsewhere comes in
 * through OnUiClosed, which turns the tabs off. Hub messages refresh the button and the locks, and
 * can open tabs without a tap.
 */
#include "game/ui/hud/BottomInterfacePanelPresenter.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/ToggleGroup.h"
#include "game/design/definitions/ResourceDefinition.h"
#include "game/features/city/CityStateMessages.h"
#include "game/features/city/ICitiesDataProvider.h"
#include "game/features/managers/IManagerDataProvider.h"
#include "game/features/managers/ManagerListPopupUiData.h"
#include "game/features/notifications/INotificationDataProvider.h"
#include "game/features/quarter/IQuarterDataProvider.h"
#include "game/features/quarter/QuarterMessages.h"
#include "game/features/quarter/QuarterStateMessages.h"
#include "game/features/tutorial/ITutorialDataProvider.h"
#include "game/integration/notifications/INotificationService.h"
#include "game/integration/notifications/NotificationMessages.h"
#include "game/shell/DPL.h"
#include "game/shell/GameStateChart.h"
#include "game/ui/hud/BottomInterfaceMenuItemView.h"
#include "game/ui/loot/LootFeedbackRegistrationComponent.h"
#include "game/ui/registry/UiLayers.h"
#include "game/ui/registry/UiViews.h"
#include "game/ui/services/IBackButtonService.h"
#include "game/ui/widgets/ToggleButton.h"
#include "schema/gamedesign-enums.pb.h"
#include "zavcore/message_hub/IMessageHubService.h"

namespace Zavrinto::Game {

using namespace Engine;

namespace {

using Self = BottomInterfacePanelPresenter;

std::vector<std::string> ManagerCardIds()
{
    std::vector<std::string> ids;
    for (const ResourceDefinition* card :
         DPL::ManagerDataProvider().GetAllManagerResources(ManagerResourceTraitType::CARD))
        ids.push_back(card->DefinitionId);
    return ids;
}

} // namespace

void BottomInterfacePanelPresenter::OnLoaded()
{
    BindTab(*shopMenuItemView, UiViews::LootboxShopPopup);
    BindTab(*adsMenuItemView, UiViews::AdCampaignPopup);
    BindTab(*managersMenuItemView, UiViews::ManagerPopup);
    mainToggleButton->OnClick.Add(this, &Self::OnNavigateButtonClicked);
    openSettingsButton->OnClick.Add(this, [this] { _uiService->OpenUi(UiViews::OptionsPopup, UiLayers::Popups); });
    SubscribeToHub();
    _uiService->UiClosed.Add(this, &Self::OnUiClosed);
    cardsLootFeedbackRegistration->Init(ManagerCardIds(), 0);

    // Gives _navigationButtonAction its first value; it is empty until here.
    UpdateNavigateModeButton();
    UpdateShopButtonState();
    UpdateAdsButtonState();
}

void BottomInterfacePanelPresenter::OnClosing()
{
    // Comes first, because the tabs' callbacks close the open view through
    // CloseOpenNavigationDialog, which does nothing once the field is null.
    UntoggleAllTabs();
    _openTabBarDefinition = nullptr;
    menuToggleGroup->SetAllTogglesOff();
}

void BottomInterfacePanelPresenter::BindTab(BottomInterfaceMenuItemView& tab, const Core::IUiDefinition& view)
{
    // The callback keeps a reference to `view`, not a copy, so the definition must outlive it.
    // OnUiClosed also relies on this, as it tells definitions apart by address.
    tab.SetToggledCallback({this, [this, &view](bool on) { ToggleTabBarView(view, on); }});
}

void BottomInterfacePanelPresenter::SubscribeToHub()
{
    Core::IMessageHubService& hub = *_messageHubService;
    hub.Subscribe<QuarterMessages::QuarterUpdatedMessage>(this, &Self::UpdateAdsButtonState);
    hub.Subscribe<QuarterStateMessages::QuarterLoadingComplete>(this, &Self::OnSceneLoaded);
    hub.Subscribe<CityStateMessages::CityLoadingComplete>(this, &Self::OnSceneLoaded);
    hub.Subscribe<InterfaceMessages::OpenLootboxShopMessage>(this, &Self::OpenLootboxShop);
    // These two handlers take the message as a parameter, which tells its type; those without a
    // parameter need it stated.
    hub.Subscribe(this, &Self::OnOpenManagers);
    hub.Subscribe(this, &Self::OnEnableBottomInterface);
    hub.Subscribe<BackButtonMessages::RegisterBackButtonConsumerMessage>(this, &Self::OnRegisterBackButtonConsumer);
    hub.Subscribe<NotificationMessages::TappedNotificationAdded>(this, &Self::CheckLootboxNotification);
}

NavigationModeState BottomInterfacePanelPresenter::NavigationMode()
{
    return DPL::CitiesDataProvider().SelectedQuarter() ? NavigationModeState::GoToCity
                                                       : NavigationModeState::GoToQuarter;
}

// An open tab view goes before the navigation mode: the button then leads back, whether or not a
// quarter is selected. Only the way to a quarter can lead nowhere, when none is left uncompleted,
// and then the button is disabled.
void BottomInterfacePanelPresenter::UpdateNavigateModeButton()
{
    bool leadsAnywhere = true;
    if (ShouldShowBackButton()) {
        mainButtonImage->SetSprite(backIcon);
        _navigationButtonAction = {this, &Self::UntoggleAllTabs};
    } else if (NavigationMode() == NavigationModeState::GoToQuarter) {
        mainButtonImage->SetSprite(quarterIcon);
        _navigationButtonAction = {this, &Self::GoToActiveQuarter};
        leadsAnywhere = DPL::QuarterDataProvider().GetNotCompletedQuarter() != nullptr;
    } else {
        mainButtonImage->SetSprite(cityIcon);
        _navigationButtonAction = {this, [this] { _gameStateChart->TriggerEnterCityEvent(); }};
    }
    mainToggleButton->SetIsToggled(leadsAnywhere);
    mainToggleButton->SetEnabled(leadsAnywhere);
}

void BottomInterfacePanelPresenter::OnNavigateButtonClicked()
{
    // A copy, since the action may set another.
    const Callback<> action = _navigationButtonAction;
    action();
}

void BottomInterfacePanelPresenter::OnRegisterBackButtonConsumer()
{
    // The back button gets the same action as the bar's own button, except for the step into a
    // quarter: with no quarter selected and no tab view open, nothing is registered.
    if (_navigationButtonAction && (NavigationMode() == NavigationModeState::GoToCity || ShouldShowBackButton()))
        _backButtonService->RegisterBackButtonConsumer(BackButtonConsumerType::SwitchGameMode, _navigationButtonAction);
}

void BottomInterfacePanelPresenter::GoToActiveQuarter()
{
    // Looked up anew at the tap, not kept from the button's last update; with no such quarter
    // left, nothing is published.
    if (const QuarterPtr quarter = DPL::QuarterDataProvider().GetNotCompletedQuarter())
        _messageHubService->Publish(CityStateMessages::EnterQuarterStateMessage{.QuarterVO = quarter});
}

// In a switch between tabs, the old tab's `false` has to arrive before the new tab's `true`. A
// `false` closes whichever tab view is open, not just its own, so in the other order it would
// close the view just opened.
void BottomInterfacePanelPresenter::ToggleTabBarView(const Core::IUiDefinition& view, bool active)
{
    CloseOpenNavigationDialog();
    if (!active)
        return;

    _uiService->OpenUi(view, UiLayers::TabBarViews);
    UpdateNavigation(&view);
}

void BottomInterfacePanelPresenter::UpdateNavigation(const Core::IUiDefinition* openTabView)
{
    _openTabBarDefinition = openTabView;
    UpdateNavigateModeButton();
}

void BottomInterfacePanelPresenter::CloseOpenNavigationDialog()
{
    // Kept in a local, since the field is cleared before CloseUi needs the definition.
    const Core::IUiDefinition* view = _openTabBarDefinition;
    if (!view)
        return;

    // Forgotten first, so that OnUiClosed does not take this for a closing from elsewhere.
    UpdateNavigation(nullptr);
    _uiService->CloseUi(*view, UiLayers::TabBarViews);
}

// A tab that was on reports `false` to ToggleTabBarView, which closes its view. That is why this
// also serves as the action of the back button.
void BottomInterfacePanelPresenter::UntoggleAllTabs()
{
    for (const auto& tab : {shopMenuItemView, adsMenuItemView, managersMenuItemView})
        tab->Untoggle();
}

void BottomInterfacePanelPresenter::OnUiClosed(const Core::IUiDefinition& view, const Core::UiLayerDefinition&)
{
    // A view that the bar closes itself no longer matches here. Otherwise a switch from shop to
    // ads would end with all toggles off, the new tab's included.
    if (&view != _openTabBarDefinition)
        return;

    UpdateNavigation(nullptr);
    menuToggleGroup->SetAllTogglesOff();
}

void BottomInterfacePanelPresenter::OpenLootboxShop()
{
    // Turning the tab on is enough: its callback opens the view and updates the navigation.
    if (!shopMenuItemView->IsToggled())
        shopMenuItemView->Toggle();
}

void BottomInterfacePanelPresenter::OnOpenManagers(const InterfaceMessages::OpenManagersMessage& message)
{
    CloseOpenNavigationDialog();
    if (!managersMenuItemView->IsToggled())
        managersMenuItemView->Toggle();

    // If the tab was off, Toggle has just opened the popup without data, and this call hands over
    // the manager to focus. If it was on, no callback ran, and this call alone reopens the popup
    // closed above; UpdateNavigation then has to record it again.
    _uiService->OpenUi(UiViews::ManagerPopup, UiLayers::TabBarViews,
                       ManagerListPopupUiData{.ManagerDefinition = message.ManagerToBeFocused});
    UpdateNavigation(&UiViews::ManagerPopup);
}

void BottomInterfacePanelPresenter::CheckLootboxNotification()
{
    // A closed bar can run no routine; the tap waits for its next opening.
    if (!IsActiveAndEnabled() || !DPL::NotificationDataProvider().HasTappedNotification(NotificationType::LootboxReady))
        return;

    // Consumed before the shop opens, so that a later opening of the bar does not act on the same
    // tap again.
    _notificationService->ConsumeTappedNotification(NotificationType::LootboxReady);
    StartCoroutine(DelayedShopOpen());
}

Routine BottomInterfacePanelPresenter::DelayedShopOpen()
{
    co_yield NextFrame{};
    OpenLootboxShop();
}

bool BottomInterfacePanelPresenter::HasUnlockedAds()
{
    const IQuarterDataProvider& quarters = DPL::QuarterDataProvider();
    // One quarter of either kind is enough; the ads stay locked only while there is neither.
    return quarters.GetNotCompletedQuarter() || quarters.GetLatestCompletedQuarter();
}

void BottomInterfacePanelPresenter::UpdateShopButtonState()
{
    // During the tutorial the locks belong to OnEnableBottomInterface; without this check, a
    // loaded scene would undo them.
    if (!_tutorialDataProvider->IsTutorialRunning())
        shopMenuItemView->SetLocked(false);
}

void BottomInterfacePanelPresenter::UpdateAdsButtonState()
{
    if (!_tutorialDataProvider->IsTutorialRunning())
        adsMenuItemView->SetLocked(!HasUnlockedAds());
}

void BottomInterfacePanelPresenter::OnSceneLoaded()
{
    UpdateNavigateModeButton();
    UpdateShopButtonState();
}

void BottomInterfacePanelPresenter::OnEnableBottomInterface(
    const TutorialMessages::EnableBottomInterfaceMessage& message)
{
    const bool locked = !message.Enable;
    managersMenuItemView->SetLocked(locked);
    settingsLocked->SetActive(locked);
    mainToggleLocked->SetActive(locked);
    shopMenuItemView->SetLocked(locked);
    // Enabling the bar does not by itself unlock the ads: without a quarter they stay locked even
    // when `Enable` is true.
    adsMenuItemView->SetLocked(locked || !HasUnlockedAds());
}

} // namespace Zavrinto::Game
