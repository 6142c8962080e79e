#pragma once

#include "game/features/FeaturesFwd.h"
#include "modules/camera/FocusConfiguration.h"
#include "zavcore/message_hub/IMessage.h"

namespace Zavrinto::Core {
class StateChartEvent;
}

namespace Zavrinto::Game {

struct QuarterStateMessages {
    struct TriggerQuarterStateEventMessage : Core::IMessage {
        const Core::StateChartEvent* QuarterState = nullptr;
    };

    struct EnterDefaultStateMessage : Core::IMessage {};

    /// Asks the camera to close in on a building.
    struct EnterFocusStateMessage : Core::IMessage {
        Modules::FocusConfiguration FocusConfiguration;
        bool CloseAllUi = false;
    };

    struct QuarterLoadingComplete : Core::IMessage {};

    /// Fades every slot panel but that of one kind of building: out when `IsActive` is false.
    struct HideProduction : Core::IMessage {
        ::BuildingType BuildingType{};
        bool IsActive = false;
    };
};

} // namespace Zavrinto::Game
