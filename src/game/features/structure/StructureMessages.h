/*
 * Defines the hub messages for built and tapped structures.
 */
#pragma once

#include "game/features/FeaturesFwd.h"
#include "zavcore/message_hub/IMessage.h"

namespace Zavrinto::Game {

struct StructureMessages {
    /// A structure was built.
    struct StructureUpdatedMessage : Core::IMessage {
        StructurePtr StructureVO;
    };

    struct StructureTappedMessage : Core::IMessage {
        // Null if the tap has no property, which the listener ignores.
        PropertyPtr PropertyVO;
        BuildingSlotEnum Slot{};
    };
};

} // namespace Zavrinto::Game
