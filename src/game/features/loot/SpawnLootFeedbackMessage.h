#pragma once

#include "engine/core/Callback.h"
#include "game/features/loot/LootFeedbackPosition.h"
#include "game/features/loot/LootFeedbackResource.h"
#include "zavcore/message_hub/IMessage.h"

namespace Zavrinto::Game {

/// Asks the HUD for one flying item.
struct SpawnLootFeedbackMessage : Core::IMessage {
    LootFeedbackResourcePtr LootFeedbackResource;
    /// Absent for the origin of the canvas.
    std::optional<LootFeedbackPosition> SpawnPosition;
    /// Absent when nothing on screen counts this resource.
    std::optional<LootFeedbackPosition> TargetPosition;
    /// To be called when the item arrives.
    Engine::Callback<> OnReachTargetAction;
    float DelayInSeconds = 0;
};

} // namespace Zavrinto::Game
