#pragma once

#include "engine/time/DateTime.h"
#include "game/design/definitions/ResourceDefinition.h"
#include "game/features/resources/ResourceVO.h"

namespace Zavrinto::Game {

/// The resource is a chest of this type and look.
struct ChestTrait : ITrait {
    std::string AssetId;
    std::string ChestType;
};

/// Another chest follows this one.
struct ChainChestTrait : ITrait {
    const ResourceDefinition* NextChest = nullptr;
};

/// The chest opens only after a wait.
struct TimerChestTrait : ITrait {
    Engine::TimeSpan TimeUntilOpen;
};

/// The resource can be bought directly at this price.
struct InstantBuyTrait : ITrait {
    std::vector<ResourceVO> Resources;
};

/// The resource is a manager's cards, or stands for the manager itself.
struct ManagerResourceTrait : ITrait {
    const ManagerDefinition* Manager = nullptr;
    ManagerResourceTraitType Type{};
};

/// Owning the resource lets the player buy a property.
struct PropertyUnlockResourceTrait : ITrait {
    const PropertyDefinition* Property = nullptr;
};

/// The resource is the quarters' currency, held as an idle number.
struct IdleResourceTrait : ITrait {};
/// The server keeps the amount from falling below zero.
struct NotSmallerZeroTrait : ITrait {};
/// Gains of the resource are the player's experience.
struct PlayerXpTrait : ITrait {};
/// The resource is sold for money.
struct PremiumTrait : ITrait {};
/// The resource is one of the main currencies.
struct PrimaryResourceTrait : ITrait {};
/// Owning the resource unlocks a feature.
struct UnlockFeatureTrait : ITrait {};

/// An amount for each count of a feature. It has no wire form.
struct FeatureCountTrait : ITrait {
    std::vector<ResourceVO> ResourcesByCount;
};

/// The resource is a sticker of another definition. It has no wire form.
struct StickerTrait : ITrait {
    const GameDefinition* Definition = nullptr;
};

} // namespace Zavrinto::Game
