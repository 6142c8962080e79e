/*
 * Passes a presenter's text and values on to a label and a slider. The type of the argument
 * matters for progress: a float of 7 is cut to 1, while an integer 7 goes in as it is.
 */
#include "game/ui/widgets/DefaultProgressBar.h"

#include "engine/core/Format.h"
#include "engine/math/Numbers.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Slider.h"

namespace Zavrinto::Game {

void DefaultProgressBar::SetText(std::string text)
{
    textComponent->SetText(std::move(text));
}

void DefaultProgressBar::SetText(int current, int max)
{
    SetText(Engine::Format("{0}/{1}", current, max));
}

void DefaultProgressBar::SetProgress(float progress)
{
    slider->SetValue(Engine::Clamp01(progress));
}

void DefaultProgressBar::SetProgress(std::int64_t value)
{
    // A float holds every whole number only up to 16,777,216, so larger values may be rounded.
    slider->SetValue(static_cast<float>(value));
}

float DefaultProgressBar::GetProgress() const
{
    return slider->Value();
}

void DefaultProgressBar::SetMinMax(float min, float max)
{
    slider->SetMinValue(min);
    slider->SetMaxValue(max);
}

void DefaultProgressBar::OnPointerClick(Engine::PointerEventData&)
{
    // A copy, since the action may set another.
    const Engine::Callback<> action = _clickAction;
    action();
}

} // namespace Zavrinto::Game
