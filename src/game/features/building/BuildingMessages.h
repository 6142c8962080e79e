/*
 * Carries news about buildings over the message hub, grouped into changes to the model, a UI
 * update and the opening and closing of the building dialog.
 */
#pragma once

#include "game/features/FeaturesFwd.h"
#include "zavcore/message_hub/IMessage.h"

namespace Zavrinto::Game {

struct BuildingMessages {
    struct BuildingLevelChangedMessage : Core::IMessage {
        const QuarterPrestigeDefinition* PrestigeDefinition = nullptr;
        const Game::BuildingDefinition* BuildingDefinition = nullptr;
        // 1 on placing; on an upgrade, the number of levels bought, such as 5.
        int LevelChange = 0;
        // Tells a new building at level 1 from an upgrade by one level, as both have a change of
        // 1.
        bool BuildingPlaced = false;
    };

    /// Its level or its cached production has changed.
    struct BuildingUpdatedMessage : Core::IMessage {
        BuildingPtr Building;
    };
};

struct BuildingUiMessages {
    struct UpdateProductionPerCycleUi : Core::IMessage {
        ::BuildingType BuildingType{};
    };
};

struct BuildingInteractionMessages {
    struct OpenBuildingInfoMessage : Core::IMessage {
        QuarterPtr QuarterVO;
        BuildingSlotEnum Slot{};
    };

    struct BuildingInfoOpened : Core::IMessage {
        BuildingSlotEnum Slot{};
    };

    struct BuildingInfoClosing : Core::IMessage {
        BuildingSlotEnum Slot{};
    };
};

} // namespace Zavrinto::Game
