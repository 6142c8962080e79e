/*
 * Ties the bar's scene objects, held in public handles, to injected services. Input comes from
 * toggles, buttons, hub messages and the UI service's closing event. The state it keeps is small:
 * the open tab view, and the navigation button's action, which is derived from that view and the
 * selected quarter. Whatever changes one of these sources has to lead to UpdateNavigateModeButton,
 * or the button keeps an outdated icon and action.
 */
#pragma once

#include "engine/container/Inject.h"
#include "engine/ui/Sprite.h"
#include "game/features/tutorial/TutorialMessages.h"
#include "game/ui/services/InterfaceMessages.h"
#include "zavcore/ui/IUiService.h"
#include "zavcore/ui/UiPresenter.h"

namespace Engine {
class Image;
class ToggleGroup;
} // namespace Engine

namespace Zavrinto::Core {
class IMessageHubService;
}

namespace Zavrinto::Game {

class BottomInterfaceMenuItemView;
class DefaultButton;
class GameStateChart;
class IBackButtonService;
class INotificationService;
class ITutorialDataProvider;
class LootFeedbackRegistrationComponent;
class ToggleButton;

// Named for where the button leads, not for where the player is: GoToCity applies while a quarter
// is selected.
enum class NavigationModeState { GoToCity, GoToQuarter };

/// The lower bar of the HUD: three tabs, the settings, and the button that leads back or between city and quarter.
/// It obeys its messages for as long as it is loaded, also while it is closed.
class BottomInterfacePanelPresenter final : public Core::UiPresenter {
public:
    Engine::Handle<BottomInterfaceMenuItemView> shopMenuItemView;
    Engine::Handle<BottomInterfaceMenuItemView> adsMenuItemView;
    Engine::Handle<BottomInterfaceMenuItemView> managersMenuItemView;
    Engine::Handle<Engine::ToggleGroup> menuToggleGroup;
    Engine::Handle<ToggleButton> mainToggleButton;
    Engine::Handle<Engine::Image> mainButtonImage;
    Engine::SpritePtr quarterIcon;
    Engine::SpritePtr cityIcon;
    // Takes the place of either mode's icon while a tab view is open.
    Engine::SpritePtr backIcon;
    Engine::Handle<DefaultButton> openSettingsButton;
    /// These cover their buttons, and so take their taps.
    Engine::Handle<Engine::SceneObject> mainToggleLocked;
    Engine::Handle<Engine::SceneObject> settingsLocked;
    Engine::Handle<LootFeedbackRegistrationComponent> cardsLootFeedbackRegistration;

private:
    void OnLoaded() override;
    // Catches up on a notification that was tapped while the bar was closed and so left
    // unconsumed.
    void OnOpened() override { CheckLootboxNotification(); }
    void OnClosing() override;
    void BindTab(BottomInterfaceMenuItemView& tab, const Core::IUiDefinition& view);
    void SubscribeToHub();

    // Navigation.
    static NavigationModeState NavigationMode();
    // Only tab views count: the settings popup opens on another layer and leaves the button as it
    // is.
    bool ShouldShowBackButton() const { return _openTabBarDefinition != nullptr; }
    void UpdateNavigateModeButton();
    void OnNavigateButtonClicked();
    void OnRegisterBackButtonConsumer();
    void GoToActiveQuarter();

    // Tabs.
    void ToggleTabBarView(const Core::IUiDefinition& view, bool active);
    // Takes null when no tab view is open. Sets the field and refreshes the button together, so
    // that they cannot drift apart.
    void UpdateNavigation(const Core::IUiDefinition* openTabView);
    void CloseOpenNavigationDialog();
    void UntoggleAllTabs();
    void OnUiClosed(const Core::IUiDefinition& view, const Core::UiLayerDefinition& layer);
    void OpenLootboxShop();
    void OnOpenManagers(const InterfaceMessages::OpenManagersMessage& message);
    void CheckLootboxNotification();
    Engine::Routine DelayedShopOpen();

    // Locks.
    static bool HasUnlockedAds();
    void UpdateShopButtonState();
    void UpdateAdsButtonState();
    void OnSceneLoaded();
    void OnEnableBottomInterface(const TutorialMessages::EnableBottomInterfaceMessage& message);

    Engine::Inject<Core::IUiService> _uiService;
    Engine::Inject<Core::IMessageHubService> _messageHubService;
    Engine::Inject<IBackButtonService> _backButtonService;
    Engine::Inject<GameStateChart> _gameStateChart;
    Engine::Inject<INotificationService> _notificationService;
    Engine::Inject<ITutorialDataProvider> _tutorialDataProvider;
    // Not owned, and null while no tab view is open. It must point at the very object that
    // UiClosed will report.
    const Core::IUiDefinition* _openTabBarDefinition = nullptr;
    // Rebuilt by UpdateNavigateModeButton together with the icon.
    Engine::Callback<> _navigationButtonAction;
};

} // namespace Zavrinto::Game
