/*
 * Gives the game one place to reach its player actions, without pulling in their headers.
 * ActionService holds the shared services and the owning list, while ActionLocator adds a plain
 * pointer for each action. Those pointers are null until Initialize has run and point into the
 * list, so they are valid only as long as the locator lives. Code that calls an action includes
 * that action's own header as well.
 */
#pragma once

#include "engine/container/Lifecycle.h"
#include "game/features/actions/AbstractAction.h"

namespace Engine {
class Container;
}

namespace Zavrinto::Game {

// Declarations are enough for the pointer members below and keep this widely used header light.
class AutomateProductionAction;
class BuildPropertyAction;
class BuildQuarterAction;
class BuildStructureAction;
class BuyPremiumOfferAction;
class CollectProductionFromQuarterAction;
class CollectProductionManualAction;
class CompleteQuestTaskAction;
class CompleteQuestlineAction;
class GetSurveyRewardAction;
class PlaceBuildingAction;
class PlayRewardedVideoAdAction;
class PlayerLevelUpAction;
class PrestigeQuarterAction;
class RewardVideoAdAction;
class UpgradeBuildingAction;
class UpgradeManagerAction;
class ViewNewManagerAction;

/// Creates actions, ties each to its endpoint, and owns them.
class ActionService {
public:
    // Only stores the references, so all four objects must outlive the service; no action exists
    // yet after construction.
    ActionService(INetworkGateway& networkGateway, Core::IMessageHubService& messageHubService,
                  Modules::IDateTimeProvider& dateTimeProvider, Engine::Container& container)
        : _networkGateway(networkGateway),
          _messageHubService(messageHubService),
          _dateTimeProvider(dateTimeProvider),
          _container(container)
    {}

protected:
    // Takes the pointer by reference, both to deduce the action's type and to fill it in.
    template <class TAction, class Endpoint>
    void RegisterAction(TAction*& action, Endpoint networkActionMap);

private:
    INetworkGateway& _networkGateway;
    Core::IMessageHubService& _messageHubService;
    Modules::IDateTimeProvider& _dateTimeProvider;
    Engine::Container& _container;
    // The sole owner of the actions. Unique pointers keep each object at a fixed address when the
    // vector grows, so the locator's raw pointers stay valid.
    std::vector<std::unique_ptr<ActionBase>> _actions;
};

/// Has the one instance of every player action, from its Initialize on: `actions->PlaceBuildingAction->Execute(...)`.
class ActionLocator final : public ActionService, public Engine::IInitializable {
public:
    using ActionService::ActionService;

    void Initialize() override;

    // The Game:: qualifier is needed because each member has the same name as its class and would
    // otherwise hide it.
    Game::PlaceBuildingAction* PlaceBuildingAction = nullptr;
    Game::UpgradeBuildingAction* UpgradeBuildingAction = nullptr;
    Game::UpgradeManagerAction* UpgradeManagerAction = nullptr;
    Game::ViewNewManagerAction* ViewNewManagerAction = nullptr;
    Game::PlayRewardedVideoAdAction* PlayRewardedVideoAdAction = nullptr;
    Game::RewardVideoAdAction* RewardVideoAdAction = nullptr;
    Game::CompleteQuestTaskAction* CompleteQuestTaskAction = nullptr;
    Game::CompleteQuestlineAction* CompleteQuestlineAction = nullptr;
    Game::CollectProductionManualAction* CollectProductionManualAction = nullptr;
    Game::AutomateProductionAction* AutomateProductionAction = nullptr;
    Game::BuildQuarterAction* BuildQuarterAction = nullptr;
    Game::CollectProductionFromQuarterAction* CollectProductionFromQuarterAction = nullptr;
    Game::PrestigeQuarterAction* PrestigeQuarterAction = nullptr;
    Game::BuildPropertyAction* BuildPropertyAction = nullptr;
    Game::BuildStructureAction* BuildStructureAction = nullptr;
    Game::PlayerLevelUpAction* PlayerLevelUpAction = nullptr;
    Game::GetSurveyRewardAction* GetSurveyRewardAction = nullptr;
    Game::BuyPremiumOfferAction* BuyPremiumOfferAction = nullptr;
};

} // namespace Zavrinto::Game
