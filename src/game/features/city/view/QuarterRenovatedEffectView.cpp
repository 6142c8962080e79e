/*
 * Passes the text and the start of the animation on to the effect's parts, and takes its duration
 * from the clip's own length.
 */
#include "game/features/city/view/QuarterRenovatedEffectView.h"

#include "engine/animation/AnimationPlayer.h"
#include "engine/ui/Text.h"

namespace Zavrinto::Game {

void QuarterRenovatedEffectView::Play()
{
    effectAnimation->Play();
}

void QuarterRenovatedEffectView::SetMultiplayerText(std::string text)
{
    multiplierText->SetText(std::move(text));
}

float QuarterRenovatedEffectView::GetClipDuration() const
{
    return effectAnimation->Clip().Length();
}

} // namespace Zavrinto::Game
