#pragma once

#include "game/features/city/view/ICityQuarterCompletedStateSequence.h"
#include "game/world/layout/QuarterStreetBlockView.h"

namespace Zavrinto::Core {
class ICoroutineService;
}

namespace Zavrinto::Game {

class CityGroupPositionsRegistry;

/// Drops in the streets of the quarters that a completed one unlocks. Made by the container for whoever plays it.
class ShowStreetsSequence final : public Engine::Owner, public ICityQuarterCompletedStateSequence {
public:
    static constexpr float StartDelay = 1.5f;
    static constexpr float StreetTweenDuration = 0.3f;
    static constexpr float StreetStepDelay = 0.03f;
    static constexpr float AirPosition = 2;

    Engine::Routine PlaySequence(QuarterPtr quarter) override;
    static Engine::Routine SetAssetsActive(StreetBlock::Pieces assets, bool isActive, bool showAnimation);

private:
    Engine::Inject<Core::ICoroutineService> _coroutineService;
    Engine::Inject<CityGroupPositionsRegistry> _cityGroupPositionsRegistry;
};

} // namespace Zavrinto::Game
