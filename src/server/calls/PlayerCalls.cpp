/*
 * Applies the changes a player makes to their own state: levelling up, managers, tutorial progress
 * and discarded resources. InstallPlayerCalls binds each handler to its endpoint, and the handlers
 * edit the caller's Player in place. The checks written out here throw a Refusal before their
 * handler has changed anything. Only Discard sends a message of its own; the others just change
 * state.
 */
#include "engine/core/EnumNames.h"
#include "game/design/definitions/ManagerDefinition.h"
#include "game/design/definitions/PlayerLevelDefinition.h"
#include "game/design/definitions/ResourceDefinition.h"
#include "game/features/tutorial/TutorialKeys.h"
#include "schema/Tutorial.pb.h"
#include "server/api/GameApi.h"
#include "server/calls/Calls.h"
#include "server/ledger/Levels.h"
#include "server/ledger/QuestProgress.h"

namespace Zavrinto::Server {

using namespace Game;

namespace {

void LevelUp(Player& player, const PlayerLevelUpRequest& request)
{
    PlayerChangedResponse& profile = player.State.Profile;
    // The request names the level it starts from, so one that arrives again after the level has
    // risen no longer matches and cannot pay for a second level.
    if (request.currentlevel() != profile.level())
        throw Refusal(NOT_ALLOWED, "That is not the player's level.");
    const std::int64_t cost = Levels::Current(player).Xp;
    if (profile.xp() < cost)
        throw Refusal(NOT_ENOUGH_RESOURCES, "There is not enough experience.");

    // Surplus experience carries over: 130 with a cost of 100 leaves 30. Exactly 100 is enough and
    // leaves 0.
    profile.set_xp(profile.xp() - cost);
    Levels::Raise(player);
}

ManagerDTO& ManagerOf(Player& player, const std::string& managerId)
{
    return Found(FindById(*player.State.Managers.mutable_managers(), managerId), "The manager");
}

void UpgradeManager(Player& player, const UpgradeManagerRequest& request)
{
    ManagerDTO& manager = ManagerOf(player, request.definition_id());
    const auto& definition = player.Catalogue().Get<ManagerDefinition>(manager.definition_id());
    // A manager at level 3 looks up level 4, and both the costs and the new level come from that
    // entry.
    const auto& next = Found(definition.ManagerLevels.ValueOr(manager.level() + 1), "The manager's next level");

    player.Apply(next.Costs);
    manager.set_level(next.Level);
    *manager.mutable_last_update() = player.Timestamp();
    QuestProgress::OnManagerRaised(player, definition, 1);
}

void ViewNewManager(Player& player, const ViewedNewManagerRequest& request)
{
    ManagerOf(player, request.manager_definition()).set_isnew(false);
}

void FinishTutorial(GameCall& call, const FinishTutorialRequest& request)
{
    const auto key = Engine::ParseEnum<TutorialKeys>(request.tutorial_key());
    if (!key)
        throw Refusal(NOT_FOUND, "The tutorial was not found.");

    PlayerChangedResponse& profile = call.Caller().State.Profile;
    // The restore point goes even when the key is None or the tutorial was finished before; only
    // the list entry below depends on those.
    profile.clear_tutorial_restore_point();
    if (key != TutorialKeys::None && std::ranges::count(profile.finished_tutorials(), request.tutorial_key()) == 0)
        profile.add_finished_tutorials(request.tutorial_key());
}

void SaveRestorePoint(GameCall& call, const SaveRestorePointRequest& request)
{
    if (!Engine::ParseEnum<TutorialRestorePoint>(request.restore_key()))
        throw Refusal(NOT_FOUND, "The restore point was not found.");
    call.Caller().State.Profile.set_tutorial_restore_point(request.restore_key());
}

/// The client does not predict this one, and waits for the new amount.
void Discard(GameCall& call, const DiscardResourceRequest& request)
{
    // The amount is negated below, so 30 takes 30 away, while a negative amount would add to the
    // resource.
    if (request.amount() < 0)
        throw Refusal(NOT_ALLOWED, "The amount is negative.");
    Player& player = call.Caller();
    player.Apply(player.Catalogue().Get<ResourceDefinition>(request.definition_id()), -request.amount());

    ResourcePush push;
    ResourceDTO& resource = *push.add_resources();
    resource.set_definition_id(request.definition_id());
    // Read after the change is applied, so the push carries the new total and not the difference.
    resource.set_amount(player.Amount(request.definition_id()));
    call.Send(push);
}

} // namespace

void InstallPlayerCalls(GameApi& api)
{
    api.AddAction(EndpointId::PlayerLevelLevelUp, &LevelUp);
    api.AddAction(EndpointId::ManagersUpgrade, &UpgradeManager);
    api.AddAction(EndpointId::ManagersViewedNew, &ViewNewManager);
    api.Add<FinishTutorialRequest>(EndpointId::TutorialFinish, CallKind::Repeatable, &FinishTutorial);
    api.Add<SaveRestorePointRequest>(EndpointId::TutorialSaveRestorePoint, CallKind::Repeatable, &SaveRestorePoint);
    api.Add<DiscardResourceRequest>(EndpointId::ResourcesDiscard, CallKind::Command, &Discard);
}

} // namespace Zavrinto::Server
