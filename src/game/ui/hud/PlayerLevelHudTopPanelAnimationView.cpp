/*
 * Plays a start clip and then a looping one in a container that is switched on before the first
 * and off by StopAnimation; the start clip's event makes the change.
 */
#include "game/ui/hud/PlayerLevelHudTopPanelAnimationView.h"

#include "engine/animation/AnimationPlayer.h"
#include "engine/scene/SceneObject.h"

namespace Zavrinto::Game {

void PlayerLevelHudTopPanelAnimationView::PlayAnimation()
{
    animationContainer->SetActive(true);
    animationComponent->Play(levelUpAnimationStart);
}

void PlayerLevelHudTopPanelAnimationView::OnStartAnimationFinished()
{
    animationComponent->Play(levelUpAnimationLoop);
}

void PlayerLevelHudTopPanelAnimationView::StopAnimation()
{
    animationContainer->SetActive(false);
    animationComponent->Stop();
}

} // namespace Zavrinto::Game
