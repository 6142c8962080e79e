/*
 * Drives a text, and a slider if there is one, from the tick provider until the end time. An
 * active object begins at once; otherwise the pending flag leaves it to OnEnable. Begin subscribes
 * Advance, which rewrites the remaining time on each tick and at the end shows zero and calls
 * back.
 */
#include "game/ui/widgets/CountdownText.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Slider.h"
#include "modules/clock/IDateTimeProvider.h"
#include "modules/tick/ITickProvider.h"

namespace Zavrinto::Game {

using namespace Engine;
using Modules::TriggerType;

void CountdownText::SetEndTimeAndStartCountdown(DateTime startedAt, DateTime finishedAt, Callback<> endCallback)
{
    _countdownStartedAt = startedAt;
    _countdownFinishedAt = finishedAt;
    _countdownEndCallback = std::move(endCallback);
    if (slider) {
        slider->SetMaxValue(static_cast<float>((finishedAt - startedAt).Ticks()));
        slider->SetMinValue(0);
    }

    _isInitPending = !Object().IsActiveSelf();
    if (!_isInitPending)
        Begin();
}

void CountdownText::OnEnable()
{
    // Cleared on reading, so that a later enabling does not restart the countdown.
    if (std::exchange(_isInitPending, false))
        Begin();
}

void CountdownText::OnDisable()
{
    Unsubscribe();
    _isInitPending = false;
}

void CountdownText::Begin()
{
    // Subscribed first, so that the end is reported however close it is: Advance unsubscribes when it has come.
    Unsubscribe();
    _tickProvider->Subscribe({this, &CountdownText::Advance},
                             slider ? TriggerType::OncePerFrameGameTime : TriggerType::OncePerSecondGameTime);
    Advance();
}

void CountdownText::Advance()
{
    const DateTime now = _dateTimeProvider->UtcNow();
    if (now < _countdownFinishedAt) {
        // Elapsed here, remaining below: 15 seconds into a minute the slider stands at a quarter
        // and the text gets 45 seconds.
        if (slider)
            slider->SetValue(static_cast<float>((now - _countdownStartedAt).Ticks()));
        SetTime(_countdownFinishedAt - now);
        return;
    }

    // Before the callback, or this would also remove the subscription of a countdown started
    // there.
    Unsubscribe();
    SetTime(TimeSpan::Zero());
    // A copy, since the callback may start the next countdown.
    const Callback<> onEnd = _countdownEndCallback;
    onEnd();
}

void CountdownText::Unsubscribe()
{
    auto* ticks = _tickProvider.TryGet();
    if (!ticks)
        return;
    // Both rates are dropped, since the slider may have been set or cleared after Begin chose one.
    ticks->Unsubscribe({this, &CountdownText::Advance}, TriggerType::OncePerFrameGameTime);
    ticks->Unsubscribe({this, &CountdownText::Advance}, TriggerType::OncePerSecondGameTime);
}

} // namespace Zavrinto::Game
