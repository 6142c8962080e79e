/*
 * Fills a reward card, plays its reveal with a sound, and turns it over. SetData comes before
 * Animate, because it picks the sound that Animate plays. Reset stops the reveal and the flip, so
 * that a card can be used again for another reward.
 */
#include "game/features/chest/view/RewardCardView.h"

#include "engine/animation/AnimationPlayer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/design/definitions/ResourceDefinition.h"
#include "game/design/definitions/ResourceTraits.h"
#include "game/ui/audio/AudioFactory.h"
#include "game/ui/icons/IconFactory.h"
#include "game/ui/widgets/SimpleUiAnimation.h"

namespace Zavrinto::Game {

using namespace Engine;

void RewardCardView::SetData(const ResourceDefinition& definition, std::string amount, SpritePtr customIcon)
{
    resourceName->SetText(definition.LocalizedName());
    icon->SetSprite(customIcon ? std::move(customIcon) : iconFactory->GetResourceCardIcon(definition));
    _sound = _audioFactory->GetResourceSound(&definition);
    // The amount is tested before the next statement moves the string away; in the other order the
    // test would read a moved-from string.
    amountContainer->SetActive(!amount.empty() && !definition.HasTrait<UnlockFeatureTrait>());
    amountText->SetText(std::move(amount));
}

void RewardCardView::Animate(Callback<> onFinished)
{
    uiAnimation->Play();
    uiAnimation->onAnimationFinished = std::move(onFinished);
    _audioService->PlayAudio(_sound);
}

void RewardCardView::DisableAnimation()
{
    uiAnimation->Stop(false, true);
}

void RewardCardView::Reset()
{
    uiAnimation->Rewind();
    // A card that is put away in the middle of a flip would come back on its edge.
    animationComponent->Stop();
    animationComponent->Object().SetLocalScale(Vector3(1));
}

// The front's two objects and the back are switched in opposite directions, so one side shows at a
// time.
void RewardCardView::UpdateRewardCardSide(bool showBackSide)
{
    rewardContainer->SetActive(!showBackSide);
    rewardCardBackground->SetActive(!showBackSide);
    rewardCardBackgroundBackwards->SetActive(showBackSide);
}

// Starts the clip and no more: which side is visible is set by UpdateRewardCardSide, which is not
// called from here.
void RewardCardView::PlayFlipAnimation(bool toFront)
{
    animationComponent->Play((toFront ? flipRewardCardToFrontAnimation : flipRewardCardToBackAnimation).Name());
}

} // namespace Zavrinto::Game
