/*
 * Shows one number through a translated text and tweens it linearly; SetValues stores the two
 * ends, and the clip event then runs between them.
 */
#include "game/features/building/view/ValueCountAnimationView.h"

#include "engine/animation/Tweens.h"
#include "engine/ui/Text.h"
#include "game/integration/localization/Loca.h"

#include <cmath>

namespace Zavrinto::Game {

using namespace Engine;

void ValueCountAnimationView::SetValue(double value)
{
    valueText->SetText(Loca::GetText(_locaKey, value));
}

void ValueCountAnimationView::SetValues(double oldValue, double newValue, bool init)
{
    _oldValue = oldValue;
    _newValue = newValue;
    if (init)
        SetValue(oldValue);
}

void ValueCountAnimationView::OnPlayValueCountAnimation(float duration)
{
    // Halfway from 10 to 13 the tween gives 11.5, and the text shows 12.
    const auto showRounded = [this](double value) { SetValue(std::nearbyint(value)); };
    Tweens::Value(_oldValue, _newValue, duration, {this, showRounded}).SetEase(Ease::Linear);
}

} // namespace Zavrinto::Game
