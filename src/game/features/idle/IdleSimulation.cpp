/*
 * Drives production with a coroutine that calls Update and then waits a tenth of a second, until
 * it is stopped. Every step looks up the selection again, so a change of quarter takes effect at
 * the next step.
 */
#include "game/features/idle/IdleSimulation.h"

#include "game/features/city/ICitiesDataProvider.h"
#include "game/features/production/IQuarterProductionService.h"
#include "game/features/quarter/QuarterVO.h"
#include "game/shell/DPL.h"

namespace Zavrinto::Game {
namespace {

constexpr Engine::WaitForSeconds Timeout{0.1f};

} // namespace

void IdleSimulation::StartSimulation()
{
    if (!_idleSimulationCoroutine.IsRunning())
        _idleSimulationCoroutine = _coroutineService.StartCoroutine(Simulate());
}

void IdleSimulation::StopSimulation()
{
    // The stored handle is emptied first, so a later StartSimulation can start afresh.
    _coroutineService.StopCoroutine(std::exchange(_idleSimulationCoroutine, {}));
    MarkInPlay(nullptr);
}

void IdleSimulation::Update()
{
    const ICitiesDataProvider& cities = DPL::CitiesDataProvider();
    QuarterPtr quarter = cities.SelectedCity() ? cities.SelectedQuarter() : nullptr;
    MarkInPlay(quarter);
    if (quarter)
        _quarterProductionService.Produce(quarter, _dateTimeProvider.UtcNow());
}

void IdleSimulation::MarkInPlay(const QuarterPtr& quarter)
{
    // Moving from quarter A to B clears A and marks B; passing null only clears A. The weak
    // pointer yields null for a quarter that is gone, which needs no clearing.
    if (const QuarterPtr before = _inPlay.lock(); before && before != quarter)
        before->InPlay = false;
    if (quarter)
        quarter->InPlay = true;
    _inPlay = quarter;
}

Engine::Routine IdleSimulation::Simulate()
{
    while (true) {
        Update();
        co_yield Timeout;
    }
}

} // namespace Zavrinto::Game
