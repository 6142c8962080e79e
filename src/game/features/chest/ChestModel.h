/*
 * Separates changing the chests from reading them: IChestModel adds the writing calls to the data
 * provider, and ChestModel implements both over one list.
 */
#pragma once

#include "game/features/chest/IChestDataProvider.h"
#include "zavcore/message_hub/IMessageHubService.h"

namespace Zavrinto::Game {

/// Each change is announced.
class IChestModel : public IChestDataProvider {
public:
    /// Replaces a chest of the same id, and goes to the end.
    virtual void AddChest(ChestPtr chest) = 0;
    // An unknown id is ignored without a message.
    virtual void RemoveChest(std::int64_t entityId) = 0;
    virtual void SetChestVisible(std::int64_t entityId, bool visible) = 0;
    // Null when the id is unknown; hidden chests are found too, even while the shop is locked.
    virtual ChestPtr GetChest(std::int64_t entityId) const = 0;
};

class ChestModel final : public IChestModel {
public:
    explicit ChestModel(Core::IMessageHubService& messageHubService) : _messageHubService(messageHubService) {}

    static bool IsShopUnlocked();

    std::vector<ChestPtr> GetChests() const override;
    ChestPtr GetNextClaimableChest() const override;
    void AddChest(ChestPtr chest) override;
    void RemoveChest(std::int64_t entityId) override;
    void SetChestVisible(std::int64_t entityId, bool visible) override;
    ChestPtr GetChest(std::int64_t entityId) const override;

private:
    Core::IMessageHubService& _messageHubService;
    // No two share an id, and none is null, since AddChest reads the id before storing.
    std::vector<ChestPtr> _chests;
};

} // namespace Zavrinto::Game
