/*
 * Once per frame, while subscribed to the tick provider, works out the elapsed share of the cycle
 * from the clock and writes it to the slider. Init only stores the cycle; StartSlider and
 * PauseSlider control the subscription. A full bar emits OnCycleFinished and then restarts its
 * cycle or pauses.
 */
#include "game/ui/widgets/EndlessProgressBar.h"

#include "engine/ui/Text.h"
#include "engine/ui/controls/Slider.h"
#include "modules/clock/IDateTimeProvider.h"
#include "modules/tick/ITickProvider.h"

namespace Zavrinto::Game {

using namespace Engine;
using Modules::TriggerType;

void EndlessProgressBar::Init(TimeSpan cycleDuration, DateTime cycleStartTime, std::optional<std::string> text,
                              bool loop)
{
    _cycleDuration = cycleDuration;
    _cycleStartTime = cycleStartTime;
    _loop = loop;
    if (text && textComponent)
        textComponent->SetText(std::move(*text));
}

void EndlessProgressBar::StartSlider()
{
    _isRunning = true;
    if (auto* ticks = _tickProvider.TryGet())
        ticks->Subscribe({this, &EndlessProgressBar::Advance}, TriggerType::OncePerFrameRealTime);
}

void EndlessProgressBar::PauseSlider()
{
    _isRunning = false;
    Unsubscribe();
}

void EndlessProgressBar::OnEnable()
{
    if (!_isRunning)
        StartSlider();
}

void EndlessProgressBar::Advance()
{
    const double elapsed = (_dateTimeProvider->UtcNow() - _cycleStartTime).TotalSeconds();
    const double duration = _cycleDuration.TotalSeconds();
    // A zero duration counts as full, which also avoids the division; 15 s into a 60 s cycle gives
    // 0.25.
    const float progress = duration == 0 ? 1 : static_cast<float>(elapsed / duration);
    slider->SetValue(progress);
    if (progress < 1)
        return;

    OnCycleFinished.Emit();
    // The next cycle counts from now, so any time past the end of the last one is dropped.
    if (_loop)
        _cycleStartTime = _dateTimeProvider->UtcNow();
    else
        PauseSlider();
}

void EndlessProgressBar::Unsubscribe()
{
    if (auto* ticks = _tickProvider.TryGet())
        ticks->Unsubscribe({this, &EndlessProgressBar::Advance}, TriggerType::OncePerFrameRealTime);
}

} // namespace Zavrinto::Game
