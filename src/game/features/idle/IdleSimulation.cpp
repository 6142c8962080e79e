#include "game/features/idle/IdleSimulation.h"

#include "game/features/city/ICitiesDataProvider.h"
#include "game/features/production/IQuarterProductionService.h"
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
    _coroutineService.StopCoroutine(std::exchange(_idleSimulationCoroutine, {}));
}

void IdleSimulation::Update()
{
    const ICitiesDataProvider& cities = DPL::CitiesDataProvider();
    if (const QuarterPtr quarter = cities.SelectedQuarter(); quarter && cities.SelectedCity())
        _quarterProductionService.Produce(quarter, _dateTimeProvider.UtcNow());
}

Engine::Routine IdleSimulation::Simulate()
{
    while (true) {
        Update();
        co_yield Timeout;
    }
}

} // namespace Zavrinto::Game
