/*
 * Brings in the streets of newly unlocked quarters. It collects their street blocks, hides the
 * pieces that are to appear, waits, and then starts routines that switch the pieces on or off and
 * move them. Those routines only start tweens, so the sequence itself waits for a computed time at
 * the end.
 */
#include "game/features/city/view/ShowStreetsSequence.h"

#include "engine/animation/Tweens.h"
#include "game/features/quarter/IQuarterDataProvider.h"
#include "game/features/quarter/QuarterVO.h"
#include "game/shell/DPL.h"
#include "game/world/layout/CityGroupPositionsRegistry.h"
#include "zavcore/routines/ICoroutineService.h"

namespace Zavrinto::Game {

using namespace Engine;

namespace {

IQuarterDataProvider::Definitions QuartersUnlockedBy(const QuarterVO& completed)
{
    const auto followsIt = [&](const QuarterDefinition& definition) {
        return SameDefinition(definition.RequiredQuarter, completed.QuarterDefinition);
    };
    // Ignores the quarter it is given and answers for the completed one. A renovated quarter has a
    // prestige level above 0 and does not pass.
    const auto isFirstCompletion = [&](const QuarterVO*) {
        return completed.IsComplete() && completed.PrestigeLevel == 0;
    };
    return DPL::QuarterDataProvider().GetQuartersWithRequirement(followsIt, isFirstCompletion);
}

} // namespace

Routine ShowStreetsSequence::PlaySequence(QuarterPtr quarter)
{
    const IQuarterDataProvider::Definitions unlocked = QuartersUnlockedBy(*quarter);
    std::vector<StreetBlock> blocks;
    for (const QuarterDefinition* definition : unlocked) {
        if (const StreetBlock* block = _cityGroupPositionsRegistry->GetStreetBlock(*definition))
            blocks.push_back(*block);
    }
    // Hidden before the delay, or the pieces would stand there already and then jump up to drop.
    for (const StreetBlock& block : blocks) {
        for (const auto& piece : block.ShowWhenVisible)
            piece->SetActive(false);
    }

    co_yield WaitForSeconds{StartDelay};
    for (const StreetBlock& block : blocks) {
        // Each routine counts its tween delays from zero, so the blocks move side by side and not
        // in turn.
        _coroutineService->StartCoroutine(SetAssetsActive(block.ShowWhenVisible, true, true));
        _coroutineService->StartCoroutine(SetAssetsActive(block.HideWhenVisible, false, true));
    }
    co_yield WaitForSeconds{StreetTweenDuration + static_cast<float>(unlocked.size()) * StreetStepDelay};
}

// Static and with the pieces by value, so a started routine needs neither the sequence nor the
// block to live on. The loop empties its own copy from the back.
Routine ShowStreetsSequence::SetAssetsActive(StreetBlock::Pieces assets, bool isActive, bool showAnimation)
{
    float delay = 0;
    for (; !assets.empty(); assets.pop_back()) {
        SceneObject* piece = assets.back();
        if (!piece)
            continue;
        piece->SetActive(isActive);
        if (!showAnimation)
            continue;
        // The place is read before the piece is lifted, as it is the tween's target. A piece at
        // height 0 starts at 2 and comes back to 0, so it must be at rest when this begins.
        const Vector3 place = piece->LocalPosition();
        piece->SetLocalPosition(place + Axis::Up * AirPosition);
        Tweens::LocalMove(*piece, place, StreetTweenDuration).SetEase(Ease::OutCubic).SetDelay(delay);
        // The first piece starts at 0, the second at 0.03 and the third at 0.06 seconds. Null
        // pieces use up no step.
        delay += StreetStepDelay;
    }
    co_yield NextFrame{};
}

} // namespace Zavrinto::Game
