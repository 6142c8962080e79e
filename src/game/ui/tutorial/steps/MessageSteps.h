#pragma once

#include "game/features/building/BuildingMessages.h"
#include "game/features/city/CityStateMessages.h"
#include "game/features/idle/IdleMessages.h"
#include "game/features/loot/SpawnLootFeedbackMessage.h"
#include "game/features/player/PlayerProfileMessages.h"
#include "game/features/quarter/QuarterMessages.h"
#include "game/features/quarter/QuarterStateMessages.h"
#include "game/features/tutorial/TutorialStep.h"

namespace Zavrinto::Game {

/// Waits for the next message of a type, whatever it carries.
template <class Message>
class WaitForMessageStep : public TutorialStep {
public:
    Engine::Routine Run() override { return WaitForMessage<Message>(); }
};

// Classes rather than aliases, because tracking reports their names.
class WaitForBuildingAutomatedMessageStep final : public WaitForMessageStep<IdleMessages::ProductionAutomatedMessage> {
};
class WaitForBuildingLevelChangedMessageStep final
    : public WaitForMessageStep<BuildingMessages::BuildingLevelChangedMessage> {};
class WaitForCityLoadingCompleteMessageStep final : public WaitForMessageStep<CityStateMessages::CityLoadingComplete> {
};
class WaitForLevelChangedMessageStep final
    : public WaitForMessageStep<PlayerProfileMessages::PlayerLevelChangedMessage> {};
class WaitForQuarterBuildMessageStep final : public WaitForMessageStep<QuarterMessages::QuarterBuildMessage> {};
class WaitForQuarterLoadingCompleteMessageStep final
    : public WaitForMessageStep<QuarterStateMessages::QuarterLoadingComplete> {};

/// Waits until loot flies out, from the next frame on.
class WaitForLootFeedbackStep final : public TutorialStep {
public:
    Engine::Routine Run() override
    {
        co_yield Engine::NextFrame{};
        co_yield WaitForMessage<SpawnLootFeedbackMessage>();
    }
};

} // namespace Zavrinto::Game
