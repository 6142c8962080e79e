/*
 * Makes chests, gives them to a player and opens them. MakeChest fixes the contents and the
 * opening time, so Open pays what is stored in the chest. Give records each chest twice, in the
 * ledger and among the player's new chests. Open takes the chest out of the ledger, pays it, and
 * calls Give for the next one of a chain.
 */
#include "server/ledger/Chests.h"

#include "game/design/definitions/ResourceDefinition.h"
#include "game/design/definitions/ResourceTraits.h"
#include "game/network/wire/DtoConverterHelper.h"
#include "game/network/wire/WireMessage.h"
#include "server/accounts/Secrets.h"

namespace Zavrinto::Server {

using namespace Game;

namespace {

// Limits one call of Give, not how many chests a player may hold.
constexpr std::int64_t MaxChestsAtOnce = 100;

// Draws one entry from the list kept for the chest. A chest without a list, or with an empty one,
// gets no contents, and RandomBelow is not called with 0.
ResourceChangesDTO PickContents(const SampleGame& game, const std::string& chestResourceId)
{
    const auto found = game.ChestContents.find(chestResourceId);
    if (found == game.ChestContents.end() || found->second.empty())
        return {};
    const std::vector<ResourceChangesDTO>& choices = found->second;
    return choices[Secrets::RandomBelow(static_cast<std::uint32_t>(choices.size()))];
}

ChestDTO MakeChest(Player& player, const ResourceDefinition& resource)
{
    const ChestTrait& trait = Found(resource.GetTrait<ChestTrait>(), "The chest '" + resource.DefinitionId + "'");
    // Without a timer the wait is zero, and the chest is due at once.
    const auto* timer = resource.GetTrait<TimerChestTrait>();
    const Engine::TimeSpan wait = timer ? timer->TimeUntilOpen : Engine::TimeSpan::Zero();

    ChestDTO chest;
    // Counted up before use, so the first chest is number 1. Opening never lowers the counter, and
    // Open relies on that.
    chest.set_entity_id(++player.State.LastChestId);
    chest.mutable_chestdefinition()->set_type(Wire::TypeUrl<ResourceDefinitionDTO>());
    chest.mutable_chestdefinition()->set_definition_id(resource.DefinitionId);
    *chest.mutable_contents() = PickContents(player.Catalogue().Source(), resource.DefinitionId);
    chest.set_chest_type(trait.ChestType);
    chest.set_chest_asset_id(trait.AssetId);
    *chest.mutable_openableat() = DtoConverterHelper::ToTimestamp(player.ServerTime() + wait);
    return chest;
}

} // namespace

void Chests::Give(Player& player, const ResourceDefinition& chestResource, std::int64_t count)
{
    // Tested before the first chest is made, so a refusal gives none of them. 100 pass and 101 do
    // not; a count of 0 or less gives nothing.
    if (count > MaxChestsAtOnce)
        throw Refusal(NOT_ENOUGH_STORAGE, "That is too many chests.");
    for (; count > 0; --count) {
        const ChestDTO chest = MakeChest(player, chestResource);
        *player.State.Chests.add_chests() = chest;
        *player.NewChests.add_chests() = chest;
    }
}

void Chests::Open(Player& player, std::int64_t chestId)
{
    // A number up to LastChestId was given at some time. With the counter at 5, chest 6 is
    // refused, while chest 3, if no longer held, ends quietly below.
    if (chestId < 1 || chestId > player.State.LastChestId)
        throw Refusal(NOT_ALLOWED, "There is no such chest.");

    auto& chests = *player.State.Chests.mutable_chests();
    const auto found = std::ranges::find(chests, chestId, &ChestDTO::entity_id);
    // A refusal would make the client take back what it was rightly paid.
    if (found == chests.end())
        return;
    if (player.ServerTime() < DtoConverterHelper::ToDateTime(found->openableat()))
        throw Refusal(NOT_ALLOWED, "The chest cannot be opened yet.");

    // Copied because the entry is gone after erase, while its contents and definition are still
    // needed.
    const ChestDTO chest = *found;
    chests.erase(found);
    player.Apply(chest.contents());

    const auto& resource = player.Catalogue().Get<ResourceDefinition>(chest.chestdefinition().definition_id());
    if (const auto* chain = resource.GetTrait<ChainChestTrait>(); chain && chain->NextChest)
        Give(player, *chain->NextChest);
}

} // namespace Zavrinto::Server
