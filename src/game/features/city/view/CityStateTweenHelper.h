#pragma once

#include "engine/core/Handle.h"
#include "engine/routines/Routine.h"
#include "game/assets/TweenConfigurationCatalogue.h"
#include "game/design/DesignFwd.h"

#include <functional>

namespace Engine {
class SceneObject;
}
namespace Zavrinto::Game {
class QuarterView;
struct CityGroupViewConfiguration;
} // namespace Zavrinto::Game

namespace Zavrinto::Game::CityStateTweenHelper {

using Slots = std::vector<const BuildingSlotDefinition*>;
/// Null while the slot's object has not been loaded.
using ViewGetter = std::function<Engine::SceneObject*(BuildingSlotEnum)>;

/// The slots of the quarter's first prestige level, whichever level it is at.
Slots SlotsOf(const QuarterDefinition& quarter);
float DecorationsDuration(const QuarterBuildingAppearTween& tweenConfig, const CityGroupViewConfiguration& layout);
float BuildingsDuration(const QuarterBuildingAppearTween& tweenConfig, const Slots& slots);

// Graphics load late, so these routines look for them once a frame, from the last to the first. They only start the
// animations. Give them the quarter's view as their owner.

/// Lets the slots' objects rise from the ground, one after the other, beginning after `tweenDelay` seconds.
Engine::Routine AnimateBuildings(QuarterBuildingAppearTween tweenConfig, Slots slotDefinitions, ViewGetter viewGetter,
                                 float tweenDelay);
/// Lets the decorations drop into place, one after the other.
Engine::Routine AnimateDecorations(QuarterBuildingAppearTween tweenConfig, const CityGroupViewConfiguration* layout,
                                   Engine::Handle<QuarterView> quarterView);
/// Lets the construction sites sink. A site that does not turn up within some seconds is given up.
Engine::Routine HideBuildings(QuarterBuildingHideTween tweenConfig, Engine::Handle<QuarterView> quarterView,
                              Slots slotDefinitions);

} // namespace Zavrinto::Game::CityStateTweenHelper
