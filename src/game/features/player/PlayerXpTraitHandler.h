#pragma once

#include "game/design/definitions/ResourceTraits.h"
#include "game/features/player/IPlayerProfileService.h"
#include "game/features/resources/ITraitHandler.h"

namespace Zavrinto::Game {

/// Adds every change of the experience resource, predicted or pushed, to the player's profile.
class PlayerXpTraitHandler final : public AbstractTraitHandler<PlayerXpTrait> {
public:
    using AbstractTraitHandler::AmountChanged;

    explicit PlayerXpTraitHandler(IPlayerProfileService& playerProfileService)
        : _playerProfileService(playerProfileService)
    {}

    void AmountChanged(const PlayerXpTrait&, const ResourceVO& resource) override
    {
        _playerProfileService.IncreasePlayerXp(resource.Amount);
    }

private:
    IPlayerProfileService& _playerProfileService;
};

} // namespace Zavrinto::Game
