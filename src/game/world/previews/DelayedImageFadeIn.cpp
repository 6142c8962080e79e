/*
 * Starts a graphic clear or white and, when fading, waits out the delay before raising its alpha
 * frame by frame.
 */
#include "game/world/previews/DelayedImageFadeIn.h"

#include "engine/time/Time.h"

namespace Zavrinto::Game {

using namespace Engine;

void DelayedImageFadeIn::OnEnable()
{
    image->SetColor(shouldFadeIn ? Colors::Clear : Colors::White);
    if (shouldFadeIn)
        StartCoroutine(FadeIn());
}

Routine DelayedImageFadeIn::FadeIn()
{
    constexpr int MaxFrames = 256;
    co_yield WaitForSeconds{delay};
    const double start = Time::GameTime();
    // A fadeInTime of 0 skips the loop, so nothing divides by zero; halfway through 2 seconds
    // alpha is 0.5.
    for (int frame = 0; frame < MaxFrames && Time::GameTime() - start < fadeInTime; ++frame) {
        image->SetColor(Colors::White.WithAlpha(static_cast<float>(Time::GameTime() - start) / fadeInTime));
        co_yield NextFrame{};
    }
    image->SetColor(Colors::White);
}

} // namespace Zavrinto::Game
