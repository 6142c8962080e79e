#pragma once

#include "game/features/FeaturesFwd.h"
#include "modules/clock/IDateTimeProvider.h"
#include "zavcore/routines/ICoroutineService.h"

#include <memory>

namespace Zavrinto::Game {

class IQuarterProductionService;

/// Lets the selected quarter produce, ten times a second, and marks it `InPlay` while it does.
class IdleSimulation final : public Engine::Owner {
public:
    IdleSimulation(IQuarterProductionService& quarterProductionService, Modules::IDateTimeProvider& dateTimeProvider,
                   Core::ICoroutineService& coroutineService)
        : _quarterProductionService(quarterProductionService),
          _dateTimeProvider(dateTimeProvider),
          _coroutineService(coroutineService)
    {}

    /// Runs the first step at once, unless it is running already.
    void StartSimulation();
    void StopSimulation();
    void Update();

private:
    Engine::Routine Simulate();
    void MarkInPlay(const QuarterPtr& quarter);

    IQuarterProductionService& _quarterProductionService;
    Modules::IDateTimeProvider& _dateTimeProvider;
    Core::ICoroutineService& _coroutineService;
    Engine::RoutineHandle _idleSimulationCoroutine;
    /// The quarter marked in play.
    std::weak_ptr<QuarterVO> _inPlay;
};

} // namespace Zavrinto::Game
