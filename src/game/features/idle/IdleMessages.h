/*
 * Groups the messages about idle production, so that senders and listeners share nothing but these
 * structs. All except the toggle for maximum upgrades name the quarter concerned, and those about
 * a single building add its slot definition. The quarter is held by a shared pointer, while
 * definitions are plain pointers that the message does not own.
 */
#pragma once

#include "engine/math/Geometry.h"
#include "game/features/FeaturesFwd.h"
#include "modules/idle_number/IdleNumber.h"
#include "zavcore/message_hub/IMessage.h"

namespace Zavrinto::Game {

struct IdleMessages {
    /// A quarter's idle currency has changed.
    struct ResourceUpdatedMessage : Core::IMessage {
        QuarterPtr Quarter;
        Modules::IdleNumber Change;
    };

    /// Repeated at every simulation step until the building is collected.
    struct ProductionCollectableMessage : Core::IMessage {
        QuarterPtr Quarter;
        // The type needs its Game:: prefix, because the member of the same name would otherwise
        // hide it inside the struct.
        const Game::BuildingSlotDefinition* BuildingSlotDefinition = nullptr;
    };

    struct CollectProductionMessage : Core::IMessage {
        QuarterPtr Quarter;
        const Game::BuildingSlotDefinition* BuildingSlotDefinition = nullptr;
        Engine::Vector3 BuildingSlotPosition;
    };

    struct ProductionAutomatedMessage : Core::IMessage {
        QuarterPtr Quarter;
        const Game::BuildingSlotDefinition* BuildingSlotDefinition = nullptr;
    };

    struct BuildingMilestoneReachedMessage : Core::IMessage {
        QuarterPtr Quarter;
        const Game::BuildingSlotDefinition* BuildingSlotDefinition = nullptr;
        const BuildingMilestoneDefinition* NewBuildingMilestoneDefinition = nullptr;
        /// Null for the building's first.
        const BuildingMilestoneDefinition* PreviousBuildingMilestoneDefinition = nullptr;
        /// How many milestones were passed.
        int MilestoneChange = 0;
    };

    struct ToggleMaxUpgradesMessage : Core::IMessage {
        bool Active = false;
    };
};

} // namespace Zavrinto::Game
