/*
 * Holds the chests in the order they were added and publishes ChestUpdatedMessage when one is
 * added, removed, shown or hidden. GetChests and GetNextClaimableChest give nothing while the shop
 * is locked, whereas GetChest looks a chest up by id regardless.
 */
#include "game/features/chest/ChestModel.h"

#include "game/design/DesignIds.h"
#include "game/features/chest/ChestMessages.h"
#include "game/features/chest/ChestVO.h"
#include "game/features/resources/IResourceDataProvider.h"
#include "game/shell/DPL.h"

namespace Zavrinto::Game {

bool ChestModel::IsShopUnlocked()
{
    return DPL::ResourceDataProvider().GetResourceAmount(ResourceConstants::UnlockShop) > 0;
}

std::vector<ChestPtr> ChestModel::GetChests() const
{
    std::vector<ChestPtr> visible;
    if (IsShopUnlocked())
        std::ranges::copy_if(_chests, std::back_inserter(visible), &ChestVO::Visible);
    return visible;
}

ChestPtr ChestModel::GetNextClaimableChest() const
{
    // The lowest OpenableAt wins, and the first of equals; min needs a non-empty list, hence the
    // check.
    return IsShopUnlocked() && !_chests.empty() ? std::ranges::min(_chests, {}, &ChestVO::OpenableAt) : nullptr;
}

void ChestModel::AddChest(ChestPtr chest)
{
    std::erase(_chests, GetChest(chest->EntityId));
    _chests.push_back(std::move(chest));
    _messageHubService.Publish(ChestMessages::ChestUpdatedMessage{});
}

void ChestModel::RemoveChest(std::int64_t entityId)
{
    // An unknown id yields null, which matches no stored chest, so nothing is published.
    if (std::erase(_chests, GetChest(entityId)) > 0)
        _messageHubService.Publish(ChestMessages::ChestUpdatedMessage{});
}

void ChestModel::SetChestVisible(std::int64_t entityId, bool visible)
{
    const ChestPtr chest = GetChest(entityId);
    // The exchange returns the old flag, so setting the same value again stays silent.
    if (chest && std::exchange(chest->Visible, visible) != visible)
        _messageHubService.Publish(ChestMessages::ChestUpdatedMessage{});
}

ChestPtr ChestModel::GetChest(std::int64_t entityId) const
{
    const auto found = std::ranges::find(_chests, entityId, &ChestVO::EntityId);
    return found == _chests.end() ? nullptr : *found;
}

} // namespace Zavrinto::Game
