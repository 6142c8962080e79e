/*
 * Dresses one quarter bubble with its place, its three button actions and its animator flags. Show
 * can be called again and again on the same overlay, so it replaces everything that an earlier
 * call set.
 */
#include "game/ui/overlays/city/QuarterOverlay.h"

#include "engine/animation/Animator.h"
#include "engine/scene/SceneObject.h"
#include "game/design/definitions/QuarterDefinition.h"
#include "game/ui/widgets/DefaultButton.h"

namespace Zavrinto::Game {

using namespace Engine;

namespace {

void SetAction(DefaultButton& button, const Callback<>& action)
{
    // Without the clearing, each refresh would add one more listener, and a single tap would then
    // run the action several times, some of them with old captures.
    button.OnPointerClickAction.Clear();
    button.OnPointerClickAction.Add(action);
}

} // namespace

void QuarterOverlay::Show(OverlayAnchor anchor, const Flags& flags, const QuarterDefinition& definition,
                          const Actions& actions)
{
    Object().SetName(std::string(ClassName) + " " + definition.DefinitionId);
    SetAnchor(std::move(anchor));

    SetAction(*buildButton, actions.Build);
    SetAction(*prestigeButton, actions.Prestige);
    SetAction(*collectButton, actions.Collect);

    // All five flags are written, the false ones too, so that a reused bubble keeps no look from
    // its last quarter.
    animator->SetBool(IsBuiltAnimParam, flags.IsBuilt);
    animator->SetBool(IsCurrentQuarterAnimParam, flags.IsCurrentQuarter);
    animator->SetBool(LockedAnimParam, flags.IsLocked);
    animator->SetBool(CanPrestigeAnimParam, flags.CanPrestige);
    animator->SetBool(CanCollectIncomeAnimParam, flags.CanCollectIncome);
}

} // namespace Zavrinto::Game
