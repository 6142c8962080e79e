/*
 * Plays the show for one completed quarter and ends it. Entry takes the quarter out of the shared
 * state chart model and locks the camera, then the activity starts a coroutine that runs three
 * sequences side by side. The reward comes after the last of them has ended.
 */
#include "game/features/city/view/CompletedQuarterOnCityCityState.h"

#include "engine/container/Container.h"
#include "game/features/city/view/QuarterCompletionSequences.h"
#include "game/features/city/view/ShowStreetsSequence.h"
#include "game/features/quarter/IQuarterService.h"
#include "game/shell/GameStateChartModel.h"
#include "zavcore/routines/ICoroutineService.h"

namespace Zavrinto::Game {

using namespace Engine;

void CompletedQuarterOnCityCityState::OnEntry()
{
    CityShowState::OnEntry();
    // Leaving null behind means that a later entry does not find the same quarter again.
    _quarter = std::exchange(_gameStateChartModel->PendingCompletedTransitionQuarter, nullptr);
    LockCamera();
}

void CompletedQuarterOnCityCityState::OnDoActivity()
{
    _coroutineService->StartCoroutine(ShowCompletion(_quarter));
}

Routine CompletedQuarterOnCityCityState::ShowCompletion(QuarterPtr quarter)
{
    // The sequences run as coroutines on these objects, so the array has to outlast the waits
    // below.
    const std::array<std::unique_ptr<ICityQuarterCompletedStateSequence>, 3> sequences{
        _container.Create<ReplaceConstructionSiteWithBuildingSequence>(),
        _container.Create<RenovatedQuarterUIEffectSequence>(),
        _container.Create<ShowStreetsSequence>(),
    };

    std::vector<RoutineHandle> running;
    // All are started before the first wait. Waiting inside this loop would play them one after
    // the other.
    for (const auto& sequence : sequences)
        running.push_back(_coroutineService->StartCoroutine(sequence->PlaySequence(quarter)));
    for (const RoutineHandle& sequence : running)
        co_yield sequence;

    _quarterService->GrantQuarterCompletionReward(quarter);
    EndShow();
}

} // namespace Zavrinto::Game
