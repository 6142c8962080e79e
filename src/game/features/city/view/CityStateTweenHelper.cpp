/*
 * Animates the buildings, decorations and construction sites of a quarter as routines that run
 * over several frames. Objects may not be there yet when a routine starts, so each one keeps a
 * list of pending entries, animates those it can find, removes them and tries the rest in the next
 * frame. Steps between items come from a growing delay on the tweens and not from waiting. The
 * duration functions compute matching lengths from the same settings.
 */
#include "game/features/city/view/CityStateTweenHelper.h"

#include "engine/animation/Tweens.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "game/design/definitions/BuildingDefinition.h"
#include "game/design/definitions/QuarterDefinition.h"
#include "game/features/quarter/view/QuarterView.h"
#include "game/world/layout/CityGroupViewConfiguration.h"

namespace Zavrinto::Game::CityStateTweenHelper {

using namespace Engine;

namespace {

constexpr float GrowDuration = 0.1f;
constexpr float DecorationDropHeight = 2;
// Limits the search for construction sites in HideBuildings. The two appearing routines have no
// such limit and run until their list is empty.
constexpr float SitePatienceSeconds = 3;

/// Removes the entries that `animate` accepts, and offers them from the last to the first.
template <class Entry, class Animate>
void AnimateAvailable(std::vector<Entry>& pending, Animate animate)
{
    // Going backwards keeps erasing harmless: removing index 2 shifts only later entries, and
    // indexes 1 and 0 are still to come. The index is signed so that the loop can end below zero.
    for (auto index = std::ssize(pending) - 1; index >= 0; --index) {
        if (animate(pending[index]))
            pending.erase(pending.begin() + index);
    }
}

void Rise(SceneObject& building, const QuarterBuildingAppearTween& config, float delay)
{
    // Read before the building is moved, as the tween needs the original x and z. The height is
    // not restored: the building ends at 0.
    const Vector3 place = building.LocalPosition();
    building.SetLocalPosition({place.x, config.StartUndergroundPosition, place.z});
    building.SetLocalScale(Vector3(0));

    // The squash starts before the rise is over. With a delay of 0.2, a move of 0.5 and an overlap
    // of 0.1 it begins at 0.6, while the rise lasts until 0.7.
    const float squashTime = delay + config.MoveDuration - config.PhaseOverlap;
    Sequence(building)
        .Insert(delay, Tweens::LocalMove(building, {place.x, 0, place.z}, config.MoveDuration).SetEase(Ease::OutBack))
        .Insert(delay, Tweens::Scale(building, Vector3(1), GrowDuration))
        .Insert(squashTime,
                Tweens::ScaleY(building, config.StartBounceScale, config.ScaleDownDuration).SetEase(Ease::InCubic))
        .Insert(squashTime + config.ScaleDownDuration,
                Tweens::ScaleY(building, 1, config.ScaleUpDuration).SetEase(Ease::OutElastic));
}

void Drop(SceneObject& decoration, float duration, float delay)
{
    // The target is the decoration's own place, so it must be read before the lift.
    const Vector3 place = decoration.LocalPosition();
    decoration.SetLocalPosition(place + Axis::Up * DecorationDropHeight);
    Tweens::LocalMove(decoration, place, duration).SetEase(Ease::OutCubic).SetDelay(delay);
}

} // namespace

Slots SlotsOf(const QuarterDefinition& quarter)
{
    const auto& levels = quarter.QuarterPrestigeDefinitions;
    // Takes the slots of the first prestige level, or none if the quarter has no levels.
    return levels.empty() ? Slots() : levels.front()->BuildingSlotDefinitions;
}

float DecorationsDuration(const QuarterBuildingAppearTween& tweenConfig, const CityGroupViewConfiguration& layout)
{
    // Counts one step per decoration: 10 of them with a step of 0.1 and a tween of 0.5 give 1.5.
    // The last starts at 0.9 and ends at 1.4 if all are found in the first frame.
    return tweenConfig.DecorationTweenDuration +
           tweenConfig.DecorationStepDelay * static_cast<float>(layout.Decorations.size());
}

float BuildingsDuration(const QuarterBuildingAppearTween& tweenConfig, const Slots& slots)
{
    return tweenConfig.BuildingTweenDuration + tweenConfig.BuildingStepDelay * static_cast<float>(slots.size());
}

// The settings and slots are taken by value because the routine goes on after the call has
// returned.
Routine AnimateBuildings(QuarterBuildingAppearTween tweenConfig, Slots slotDefinitions, ViewGetter viewGetter,
                         float tweenDelay)
{
    while (!slotDefinitions.empty()) {
        AnimateAvailable(slotDefinitions, [&](const BuildingSlotDefinition* slot) {
            SceneObject* building = viewGetter(slot->BuildingSlot);
            if (!building)
                return false;
            Rise(*building, tweenConfig, tweenDelay);
            // Grows only for buildings that were found. With a step of 0.1, two found at once
            // start after 0 and 0.1, and a third found later starts 0.2 after its own frame.
            tweenDelay += tweenConfig.BuildingStepDelay;
            return true;
        });
        co_yield NextFrame{};
    }
}

Routine AnimateDecorations(QuarterBuildingAppearTween tweenConfig, const CityGroupViewConfiguration* layout,
                           Handle<QuarterView> quarterView)
{
    std::vector<const DecorationEntry*> pending;
    for (const DecorationEntry& entry : layout->Decorations)
        pending.push_back(&entry);

    float delay = 0;
    while (!pending.empty()) {
        AnimateAvailable(pending, [&](const DecorationEntry* entry) {
            SceneObject* decoration = quarterView->GetDecoration(*entry);
            if (!decoration)
                return false;
            Drop(*decoration, tweenConfig.DecorationTweenDuration, delay);
            delay += tweenConfig.DecorationStepDelay;
            return true;
        });
        co_yield NextFrame{};
    }
}

Routine HideBuildings(QuarterBuildingHideTween tweenConfig, Handle<QuarterView> quarterView, Slots slotDefinitions)
{
    // Ends when all sites are found or the time is up, so a slot whose site never appears cannot
    // hold up the sequence.
    for (float waited = 0; !slotDefinitions.empty() && waited < SitePatienceSeconds; waited += Time::DeltaTime()) {
        AnimateAvailable(slotDefinitions, [&](const BuildingSlotDefinition* slot) {
            SceneObject* site = quarterView->GetConstructionSite(slot->BuildingSlot);
            if (!site)
                return false;
            Tweens::LocalMoveY(*site, tweenConfig.HidePositionYTarget, tweenConfig.HideDuration);
            return true;
        });
        co_yield NextFrame{};
    }
    // Waits this long after the last search, whether or not any site was found. The hiding tweens
    // themselves are not awaited.
    co_yield WaitForSeconds{tweenConfig.WaitAfterHideDuration};
}

} // namespace Zavrinto::Game::CityStateTweenHelper
