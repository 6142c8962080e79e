/*
 * Builds every player action once and connects it to its server endpoint. Initialize calls
 * RegisterAction for each pointer member of ActionLocator; that creates the object through the
 * container, gives it the shared services and the endpoint, publishes its address in the member
 * and keeps ownership in _actions. The full action headers are needed here because the locator's
 * header only declares the classes.
 */
#include "game/features/actions/ActionLocator.h"

#include "engine/container/Container.h"
#include "game/features/ads/PlayRewardedVideoAdAction.h"
#include "game/features/ads/RewardVideoAdAction.h"
#include "game/features/building/PlaceBuildingAction.h"
#include "game/features/building/UpgradeBuildingAction.h"
#include "game/features/managers/UpgradeManagerAction.h"
#include "game/features/managers/ViewNewManagerAction.h"
#include "game/features/player/PlayerLevelUpAction.h"
#include "game/features/production/AutomateProductionAction.h"
#include "game/features/production/CollectProductionManualAction.h"
#include "game/features/property/BuildPropertyAction.h"
#include "game/features/quarter/BuildQuarterAction.h"
#include "game/features/quarter/CollectProductionFromQuarterAction.h"
#include "game/features/quarter/PrestigeQuarterAction.h"
#include "game/features/quests/CompleteQuestTaskAction.h"
#include "game/features/quests/CompleteQuestlineAction.h"
#include "game/features/shop/BuyPremiumOfferAction.h"
#include "game/features/structure/BuildStructureAction.h"
#include "game/features/survey/GetSurveyRewardAction.h"
#include "game/network/wire/RequestMapping.h"
#include "schema/ads.pb.h"
#include "schema/building.pb.h"
#include "schema/empty.pb.h"
#include "schema/manager.pb.h"
#include "schema/modules/shop.pb.h"
#include "schema/player.pb.h"
#include "schema/production.pb.h"
#include "schema/property.pb.h"
#include "schema/quarter.pb.h"
#include "schema/questline.pb.h"

namespace Zavrinto::Game {

// TAction is deduced from the pointer passed in, so the member's type decides which class is
// created. The template is defined here and not in the header because Initialize instantiates it
// here, where the action types are complete.
template <class TAction, class Endpoint>
void ActionService::RegisterAction(TAction*& action, Endpoint networkActionMap)
{
    auto created = _container.Create<TAction>();
    created->Init(_networkGateway, _messageHubService, _dateTimeProvider);
    // SetNetworkAction takes a function of the action's own request type, so an endpoint for a
    // different request does not compile. Endpoints that share a request type could still be
    // swapped unnoticed.
    created->SetNetworkAction(networkActionMap);
    // The address has to be taken before the move below, which leaves created null.
    action = created.get();
    _actions.push_back(std::move(created));
}

// Inside this class a name such as PlaceBuildingAction means the pointer member, not the class of
// that name. A new action needs a forward declaration, a member and a line here; without the line
// its pointer stays null.
void ActionLocator::Initialize()
{
    RegisterAction(PlaceBuildingAction, RequestMapping::BuildingsPlace);
    RegisterAction(UpgradeBuildingAction, RequestMapping::BuildingsUpgrade);
    RegisterAction(UpgradeManagerAction, RequestMapping::ManagersUpgrade);
    RegisterAction(ViewNewManagerAction, RequestMapping::ManagersViewedNew);
    RegisterAction(PlayRewardedVideoAdAction, RequestMapping::AdsPlayRewardedVideoAd);
    RegisterAction(RewardVideoAdAction, RequestMapping::AdsRewardVideoAd);
    RegisterAction(CompleteQuestTaskAction, RequestMapping::QuestlineCompletetask);
    RegisterAction(CompleteQuestlineAction, RequestMapping::QuestlineCompleteQuestline);
    RegisterAction(CollectProductionManualAction, RequestMapping::ProductionIdleCollect);
    RegisterAction(AutomateProductionAction, RequestMapping::ProductionAutomate);
    RegisterAction(BuildQuarterAction, RequestMapping::QuarterBuild);
    RegisterAction(CollectProductionFromQuarterAction, RequestMapping::QuarterCollect);
    RegisterAction(PrestigeQuarterAction, RequestMapping::QuarterPrestige);
    RegisterAction(BuildPropertyAction, RequestMapping::PropertyBuild);
    RegisterAction(BuildStructureAction, RequestMapping::StructureBuild);
    RegisterAction(PlayerLevelUpAction, RequestMapping::PlayerLevelLevelUp);
    RegisterAction(GetSurveyRewardAction, RequestMapping::SurveyGetSurveyReward);
    RegisterAction(BuyPremiumOfferAction, RequestMapping::ShopBuyPremiumOffer);
}

} // namespace Zavrinto::Game
