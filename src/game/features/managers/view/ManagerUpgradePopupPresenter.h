#pragma once

#include "game/features/managers/ManagerMessages.h"
#include "game/features/managers/ManagerVO.h"
#include "game/features/resources/ResourceMessages.h"
#include "game/integration/ui/UiPresenterKestro.h"

namespace Zavrinto::Core {
class IUiService;
}

namespace Zavrinto::Game {

class ActionLocator;
class DefaultButton;
class IPurchaseService;
class ManagerBuffView;
class ManagerProfileView;
class ManagerProgressBarView;
class ManagerUpgradeButtonCardView;
class ResourceItemView;

/// Shows what a manager's next level brings and costs, and buys it; a player who can't pay is sent to the chests.
/// Its template needs an open animation, because OnOpened reads the record.
class ManagerUpgradePopupPresenter final : public UiPresenterKestro<ManagerVO> {
public:
    Engine::Handle<ManagerProfileView> profileView;
    /// One for each cost besides the cards.
    std::vector<Engine::Handle<ResourceItemView>> resourceItemViews;
    Engine::Handle<DefaultButton> upgradeButton;
    Engine::Handle<Engine::SceneObject> maxLevelReachedContainer;
    Engine::Handle<ManagerBuffView> buffView;
    Engine::Handle<ManagerUpgradeButtonCardView> buttonCardView;
    Engine::Handle<ManagerProgressBarView> progressBarView;

private:
    void OnLoaded() override;
    void OnSetInitialData() override { UpdateView(); }
    void OnOpened() override;

    void OnManagerUpdated(const ManagerMessages::ManagerUpdatedMessage& message);
    void OnResourceUpdated(const ResourceMessages::ResourceUpdatedMessage& message);
    void OnUpgradeButtonClicked();
    void CloseAllDialogs();

    void UpdateView();
    void ShowNextLevel(const ManagerLevelDefinition& next);
    void UpdateManagerCosts(const ManagerLevelDefinition& next);
    void HideCostsFrom(std::size_t first);

    Engine::Inject<IPurchaseService> _purchaseService;
    Engine::Inject<ActionLocator> _actionLocator;
    Engine::Inject<Core::IUiService> _uiService;
};

} // namespace Zavrinto::Game
