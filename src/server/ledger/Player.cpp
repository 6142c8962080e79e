/*
 * Books what an action gains and costs in a ledger, and then brings the idle currency in line with
 * the client's count. Sync data sets the action's time and the reported amounts, the action books
 * its changes, which are passed on to quest progress, and AdoptReportedCurrency counts a rise from
 * the booked to the reported amount as earned. Spending must therefore be booked before adopting:
 * with 100 held, 40 spent and 30 earned, the client reports 90, which is a rise of 30 only from a
 * booked 60.
 */
#include "server/ledger/Player.h"

#include "game/design/definitions/ManagerDefinition.h"
#include "game/design/definitions/QuarterDefinition.h"
#include "game/design/definitions/ResourceDefinition.h"
#include "game/design/definitions/ResourceTraits.h"
#include "game/features/managers/ManagerService.h"
#include "game/network/converters/IdleNumberDtoConverter.h"
#include "game/network/converters/ResourceDtoConverter.h"
#include "game/network/wire/DtoConverterHelper.h"
#include "schema/synchronization.pb.h"
#include "server/ledger/Chests.h"
#include "server/ledger/Production.h"
#include "server/ledger/QuestProgress.h"

namespace Zavrinto::Server {

using namespace Game;
using Modules::IdleNumber;

namespace {

std::int64_t Sum(std::int64_t held, std::int64_t change)
{
    // Checked before adding, since signed overflow is undefined: a gain of 10 is refused when more
    // than the maximum less 10 is held. A result below zero passes, so ChangeAmount checks for
    // that itself.
    if (change > 0 && held > std::numeric_limits<std::int64_t>::max() - change)
        throw Refusal(NOT_ENOUGH_STORAGE, "The amount is too large.");
    return held + change;
}

} // namespace

IdleNumber IdleCurrencyOf(const QuarterDTO& quarter)
{
    return IdleNumberDtoConverter::Convert(quarter.idle_resource().amount());
}

void SetIdleCurrency(QuarterDTO& quarter, IdleNumber amount)
{
    *quarter.mutable_idle_resource()->mutable_amount() = IdleNumberDtoConverter::Convert(amount);
}

Player::Player(const GameCatalogue& catalogue, Ledger state, Engine::DateTime serverTime,
               const std::optional<SyncData>& sync)
    : State(std::move(state)), _catalogue(&catalogue), _serverTime(serverTime), _time(serverTime)
{
    TakeSyncData(sync);
}

void Player::TakeSyncData(const std::optional<SyncData>& sync)
{
    // Without sync data the reports of the action before are dropped as well, so nothing is left
    // to adopt.
    _time = sync ? DtoConverterHelper::ToDateTime(sync->time_stamp()) : _serverTime;
    _reportedCurrency.clear();
    if (!sync)
        return;
    for (const IdleResourceSyncData& entry : sync->idle_resource_after()) {
        _reportedCurrency[entry.active_quarter_definition_id()] = {
            .Amount = IdleNumberDtoConverter::Convert(entry.idle_resource_after().amount()),
            .Welcomed = entry.has_welcomed() ? std::optional(entry.welcomed()) : std::nullopt};
    }
}

void Player::BeginNextAction(const std::optional<SyncData>& sync)
{
    // Must come first: taking the new sync data replaces both the reports and the time with which
    // the last action's quarters are stamped.
    AdoptReportedCurrency();
    TakeSyncData(sync);
}

google::protobuf::Timestamp Player::Timestamp() const
{
    return DtoConverterHelper::ToTimestamp(_time);
}

QuarterDTO& Player::Quarter(const std::string& quarterId)
{
    return Found(FindById(*State.City.mutable_quarters(), quarterId), "The quarter '" + quarterId + "'");
}

QuarterDTO* Player::UnfinishedQuarter()
{
    for (QuarterDTO& quarter : *State.City.mutable_quarters()) {
        if (quarter.state() != COMPLETE)
            return &quarter;
    }
    return nullptr;
}

const QuarterPrestigeDefinition& Player::StageOf(const QuarterDTO& quarter) const
{
    const auto& stages = _catalogue->Get<QuarterDefinition>(quarter.definition_id()).QuarterPrestigeDefinitions;
    // Stages count from zero: of three stages, levels 0 to 2 pass and level 3 is refused.
    if (quarter.prestigelevel() >= std::ssize(stages))
        throw Refusal(NOT_FOUND, "The quarter has no such stage.");
    return *stages.at(quarter.prestigelevel());
}

std::int64_t Player::Amount(const std::string& resourceId) const
{
    const ResourceDTO* held = FindById(State.Resources.resources(), resourceId);
    return held ? held->amount() : 0;
}

void Player::Apply(const ResourceChangesVO& changes, QuarterDTO* quarter)
{
    // Changes are booked one by one, so a refusal leaves the earlier ones in State. To carry on
    // after one, a caller needs a copy from before.
    for (const ResourceVO& change : changes.Resources)
        Apply(_catalogue->Get<ResourceDefinition>(change.DefinitionId), change.Amount);

    // Idle amounts skipped here are not lost: they count as earned when the reported amount is
    // adopted.
    if (!quarter || TakesAmountOf(quarter->definition_id()))
        return;
    for (const IdleResourceVO& change : changes.IdleResources)
        EarnIdleCurrency(*quarter, change.Amount);
}

void Player::Apply(const ResourceChangesDTO& changes)
{
    Apply(ResourceDtoConverter(_catalogue->Definitions()).Convert(changes));
}

void Player::Apply(const ResourceDefinition& resource, std::int64_t amount)
{
    ChangeAmount(resource.DefinitionId, amount);
    QuestProgress::OnResourceChanged(*this, resource, IdleNumber(amount), nullptr);
    // Stands before the return for costs, because a loss of experience must reach the profile as
    // well as the resource.
    if (resource.HasTrait<PlayerXpTrait>())
        State.Profile.set_xp(Sum(State.Profile.xp(), amount));
    if (amount <= 0)
        return;

    if (resource.HasTrait<ChestTrait>())
        Chests::Give(*this, resource, amount);
    if (const auto* trait = resource.GetTrait<ManagerResourceTrait>(); trait && trait->Type == UNLOCK && trait->Manager)
        UnlockManager(*trait->Manager);
}

void Player::SpendIdleCurrency(QuarterDTO& quarter, IdleNumber cost)
{
    const IdleNumber held = IdleCurrencyOf(quarter);
    // Spending more than is booked shows income not yet reported: with 30 held and a cost of 50,
    // quests hear of 20 earned and then of 50 spent, and the quarter is left with zero.
    if (held < cost)
        QuestProgress::OnResourceChanged(*this, _catalogue->IdleResource(), cost - held, &quarter);
    SetIdleCurrency(quarter, held < cost ? IdleNumber::Zero : held - cost);
    QuestProgress::OnResourceChanged(*this, _catalogue->IdleResource(), IdleNumber::Zero - cost, &quarter);
}

void Player::EarnIdleCurrency(QuarterDTO& quarter, IdleNumber amount)
{
    // A negative amount takes the holding no lower than zero, though quests hear of it in full.
    SetIdleCurrency(quarter, IdleNumber::Max(IdleNumber::Zero, IdleCurrencyOf(quarter) + amount));
    QuestProgress::OnResourceChanged(*this, _catalogue->IdleResource(), amount, &quarter);
}

void Player::MarkPlayedIn(QuarterDTO& quarter)
{
    *quarter.mutable_last_update() = Timestamp();
    // Only a reported amount that is to be taken already holds the automated cycles. Otherwise
    // moving the collection times on would lose cycles that nobody has booked.
    if (TakesAmountOf(quarter.definition_id()))
        Production::CatchUp(*this, quarter);
}

void Player::AdoptReportedCurrency()
{
    for (const auto& [quarterId, reported] : _reportedCurrency) {
        QuarterDTO& quarter = Quarter(quarterId);
        const IdleNumber booked = IdleCurrencyOf(quarter);
        std::optional<IdleNumber> held;
        if (reported.Welcomed) {
            const auto moment = [](bool has, const google::protobuf::Timestamp& stamp) {
                return has ? std::optional(DtoConverterHelper::ToDateTime(stamp)) : std::nullopt;
            };
            const WelcomedSyncData& welcomed = *reported.Welcomed;
            // Settled before Owed is asked below, and also for a quarter out of view, whose amount
            // then stays as booked.
            State.WelcomeBacks.Settle(quarterId, moment(welcomed.has_until(), welcomed.until()),
                                      moment(welcomed.has_offered(), welcomed.offered()));
            // Out of view, the amount lacks what the quarter made since, which the server books as play.
            if (!welcomed.collecting())
                continue;
            held = reported.Amount + State.WelcomeBacks.Owed(quarterId);
        } else {
            // An unchanged quarter has not been entered, so what it earned meanwhile is still owed.
            held = GuessFromAmounts(quarterId, reported.Amount);
            if (held == booked)
                continue;
        }
        if (!held)
            continue;
        // With 100 booked, 130 reported and 20 owed, 150 is held and quests hear of 50 earned. A
        // fall to 90 is taken over without telling them, as it is no known spending.
        if (*held > booked)
            EarnIdleCurrency(quarter, *held - booked);
        SetIdleCurrency(quarter, *held);
        MarkPlayedIn(quarter);
    }
}

std::optional<IdleNumber> Player::GuessFromAmounts(const std::string& quarterId, IdleNumber reported)
{
    // A client that reports less than its welcome-back pay-out has not caught up: it has yet to open the quarter and
    // be paid. One that reports more has been.
    const IdleNumber booked = IdleCurrencyOf(Quarter(quarterId));
    // Say 150 is booked and a pay-out is due. A report of 120 leaves the booking alone, and 180
    // marks the pay-out as paid and is taken over. Exactly 150 leaves it due, and the caller skips
    // the quarter as unchanged.
    const bool payOutDue = State.WelcomeBacks.IsDue(quarterId);
    if (payOutDue && reported < booked)
        return std::nullopt;
    if (payOutDue && reported > booked)
        State.WelcomeBacks.Paid(quarterId);
    return reported;
}

bool Player::TakesAmountOf(const std::string& quarterId) const
{
    const auto reported = _reportedCurrency.find(quarterId);
    // A quarter that is reported but not collecting gives false, so Apply books its idle rewards
    // directly.
    return reported != _reportedCurrency.end() &&
           (!reported->second.Welcomed || reported->second.Welcomed->collecting());
}

std::vector<NamedTimeAway> Player::NamedTimesAway() const
{
    std::vector<NamedTimeAway> named;
    for (const auto& [quarterId, reported] : _reportedCurrency) {
        if (!reported.Welcomed)
            continue;
        const WelcomedSyncData& welcomed = *reported.Welcomed;
        // One report can name two times away, and quarters that share one name it repeatedly.
        // Nothing is filtered out here.
        if (welcomed.has_until())
            named.push_back({.Ended = DtoConverterHelper::ToDateTime(welcomed.until()),
                             .Left = welcomed.has_until_left()
                                         ? std::optional(DtoConverterHelper::ToDateTime(welcomed.until_left()))
                                         : std::nullopt});
        if (welcomed.has_offered())
            named.push_back({.Ended = DtoConverterHelper::ToDateTime(welcomed.offered())});
    }
    return named;
}

void Player::DisregardReportedCurrency()
{
    // For the quarters dropped here TakesAmountOf turns false, so later idle rewards are booked
    // directly.
    std::erase_if(_reportedCurrency, [](const auto& entry) { return !entry.second.Welcomed; });
}

void Player::ChangeAmount(const std::string& resourceId, std::int64_t change)
{
    const std::int64_t amount = Sum(Amount(resourceId), change);
    if (amount < 0)
        throw Refusal(NOT_ENOUGH_RESOURCES, "There is not enough of '" + resourceId + "'.");

    // Reached only once the change is accepted, so a refusal adds no empty entry.
    ResourceDTO* held = FindById(*State.Resources.mutable_resources(), resourceId);
    if (!held)
        held = State.Resources.add_resources();
    held->set_definition_id(resourceId);
    held->set_amount(amount);
}

void Player::UnlockManager(const ManagerDefinition& definition)
{
    // A manager already held keeps its level, however often its unlocking resource is gained.
    if (FindById(State.Managers.managers(), definition.DefinitionId))
        return;

    ManagerDTO& manager = *State.Managers.add_managers();
    manager.set_definition_id(definition.DefinitionId);
    manager.set_level(ManagerService::MANAGER_START_LEVEL);
    manager.set_isnew(true);
    *manager.mutable_last_update() = Timestamp();
    QuestProgress::OnManagerRaised(*this, definition, manager.level());
}

} // namespace Zavrinto::Server
