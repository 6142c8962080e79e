/*
 * Publishes ChestUpdatedMessage when the amount of the shop-unlocking resource changes, so that
 * listeners can ask the chest model again.
 */
#pragma once

#include "game/design/DesignIds.h"
#include "game/design/definitions/ResourceTraits.h"
#include "game/features/chest/ChestMessages.h"
#include "game/features/resources/ITraitHandler.h"
#include "zavcore/message_hub/IMessageHubService.h"

namespace Zavrinto::Game {

/// Lets the chests appear when the shop is unlocked.
class ChestTraitListener final : public AbstractTraitHandler<UnlockFeatureTrait> {
public:
    explicit ChestTraitListener(Core::IMessageHubService& messageHubService) : _messageHubService(messageHubService) {}

    void AmountChanged(const UnlockFeatureTrait&, const ResourceVO& resource) override
    {
        // Other resources with this trait are passed over. The message carries no state:
        // ChestModel reads the resource amount anew on each call to GetChests.
        if (resource.DefinitionId == ResourceConstants::UnlockShop)
            _messageHubService.Publish(ChestMessages::ChestUpdatedMessage{});
    }

private:
    Core::IMessageHubService& _messageHubService;
};

} // namespace Zavrinto::Game
