#include "engine/math/Numbers.h"
#include "game/design/DesignIds.h"
#include "game/design/definitions/AdDefinition.h"
#include "game/design/definitions/GameConfigDefinition.h"
#include "game/network/wire/DtoConverterHelper.h"
#include "game/network/wire/WireFormatError.h"
#include "schema/ads.pb.h"
#include "schema/empty.pb.h"
#include "server/Backend.h"
#include "server/api/GameApi.h"
#include "server/calls/Calls.h"
#include "server/ledger/Buffs.h"
#include "server/ledger/Chests.h"
#include "server/ledger/Leeway.h"
#include "server/ledger/Production.h"
#include "server/ledger/Quarters.h"
#include "server/ledger/Questlines.h"

namespace Zavrinto::Server {

using namespace Game;

namespace {

void CompleteTask(Player& player, const CompleteQuestTaskRequest& request)
{
    Questlines::CollectTask(player, Questlines::QuarterOf(player, request.questline_id()), request.quest_task_id());
}

/// No other call tells that a quarter is complete.
void CompleteQuestline(Player& player, const CompleteQuestlineRequest& request)
{
    QuarterDTO& quarter = Questlines::QuarterOf(player, request.questline_id());
    if (!Questlines::HasEnoughTasksCollected(player, quarter))
        throw Refusal(NOT_FINISHED, "Too few tasks are collected.");
    Quarters::Complete(player, quarter);
}

/// The client keeps an opening that found no server and sends it in the next batch, so it is an action; one that
/// arrives again pays nothing.
void OpenChest(GameCall& call, const OpenChestRequest& request)
{
    Chests::Open(call.Caller(), request.entity_id());

    OpenChestResponse reply;
    reply.set_entity_id(request.entity_id());
    call.Send(reply);
}

/// The welcome-back video is watched before the earnings it boosts are paid, so its report leaves them out, while
/// the client has already moved its production cycles past them. From a game that does not say so, taking it would
/// count them as paid. The startup has booked them.
void SetAsideWelcomeBack(Player& player, const AdDefinition& ad)
{
    if (ad.DefinitionId == AdConstants::AdsWelcomeBack)
        player.DisregardReportedCurrency();
}

/// Changes nothing, but its sync data counts like any other action's.
void PlayAd(Player& player, const PlayRewardedVideoAdRequest& request)
{
    SetAsideWelcomeBack(player, player.Catalogue().Get<AdDefinition>(request.addefinition()));
}

/// The time of the action, as the game counts the time of its offers. It is the client's word, so it is held between
/// the player's latest earlier action and the server's clock.
Engine::DateTime OfferTime(const Player& player)
{
    return std::min(std::max(player.Time(), Engine::DateTime::FromTicks(player.State.LastActionTicks)),
                    player.ServerTime());
}

/// A game offers an ad again only once its interval has passed since it was last paid for it.
void KeepInterval(GameCall& call, const AdDefinition& ad)
{
    if (ad.Interval <= 0)
        return;
    const Player& player = call.Caller();
    const auto holder = call.Server.Accounts.FindHolder(call.Request.SessionToken, TokenKind::Session);
    const std::int64_t game = holder ? holder->Game : 0;
    const Engine::DateTime at = OfferTime(player);
    const auto last = call.Server.Ledgers.LastAdReward(call.AccountId, game, ad.DefinitionId);
    // The game counts the interval in frames on its own clock.
    if (last && at < last->AddSeconds(double(ad.Interval)) - Leeway)
        throw Refusal(NOT_ALLOWED, "The ad is still on its cool-down.");
    call.Server.Ledgers.SetLastAdReward(call.AccountId, game, ad.DefinitionId, at);
}

/// When the time away ended whose welcome back the video doubles, as the game names it; none from an older game.
std::optional<Engine::DateTime> NamedEnd(const RewardVideoAdRequest& request)
{
    if (!request.has_welcomebackended())
        return std::nullopt;
    try {
        return DtoConverterHelper::ToDateTime(request.welcomebackended());
    } catch (const WireFormatError&) {
        throw Refusal(NOT_ALLOWED, "No welcome back ended at that time.");
    }
}

/// Doubles the welcome back that the game's dialog offered, which the game names by the end of its time away. A
/// return that the game's socket has yet to book is booked first.
void DoubleWelcomeBack(GameCall& call, const RewardVideoAdRequest& request, const AdDefinition& ad)
{
    Player& player = call.Caller();
    const std::optional<Engine::DateTime> ended = NamedEnd(request);
    if (ended)
        call.BookReturnNamed({.Ended = *ended});
    WelcomeBack* welcomeBack = Production::OfferedWelcomeBack(player, ended, OfferTime(player));
    if (!welcomeBack)
        throw Refusal(NOT_ALLOWED, "No welcome back was offered.");
    Production::BoostWelcomeBack(player, *welcomeBack, ad.Value);
}

/// The other ads pay idle currency, which arrives as sync data.
void RewardAd(GameCall& call, const RewardVideoAdRequest& request)
{
    Player& player = call.Caller();
    const auto& ad = player.Catalogue().Get<AdDefinition>(request.addefinition());
    SetAsideWelcomeBack(player, ad);
    if (ad.DefinitionId == AdConstants::AdsSpecialCurrency || ad.DefinitionId == AdConstants::AdsVideoAd)
        KeepInterval(call, ad);
    if (ad.DefinitionId == AdConstants::AdsWelcomeBack)
        DoubleWelcomeBack(call, request, ad);
    else if (ad.DefinitionId == AdConstants::AdsSpecialCurrency)
        player.Apply(Found(ad.Resource, "The ad's resource"), Engine::SaturatingCast<std::int64_t>(ad.Value));
    else if (ad.DefinitionId == AdConstants::AdsVideoAd)
        Buffs::ExtendBoost(player, ad);
}

void RewardSurvey(Player& player, const EmptyRequest&)
{
    if (player.State.SurveyRewarded)
        throw Refusal(NOT_ALLOWED, "The survey was rewarded already.");

    player.State.SurveyRewarded = true;
    player.Apply(player.Catalogue().Get<GameConfigDefinition>(GameConfigConstants::Default).SurveyReward);
}

void BuyOffer(Player& player, const PremiumOfferBuyRequest& request)
{
    for (const ShopPageDTO& page : player.Catalogue().Source().Shop.pages()) {
        const auto offer = std::ranges::find(page.offers(), request.product_id(), &ShopOfferDTO::product_id);
        if (offer != page.offers().end())
            return player.Apply(offer->resource_change());
    }
    throw Refusal(NOT_FOUND, "The offer was not found.");
}

} // namespace

void InstallRewardCalls(GameApi& api)
{
    api.AddAction(EndpointId::QuestlineCompletetask, &CompleteTask);
    api.AddAction(EndpointId::QuestlineCompleteQuestline, &CompleteQuestline);
    api.Add<OpenChestRequest>(EndpointId::ChestOpen, CallKind::Action, &OpenChest);
    api.AddAction(EndpointId::AdsPlayRewardedVideoAd, &PlayAd);
    api.Add<RewardVideoAdRequest>(EndpointId::AdsRewardVideoAd, CallKind::Action, &RewardAd);
    api.AddAction(EndpointId::SurveyGetSurveyReward, &RewardSurvey);
    api.AddAction(EndpointId::ShopBuyPremiumOffer, &BuyOffer);
}

} // namespace Zavrinto::Server
