/*
 * Holds the screen's size, safe area and frame pacing in one global state, which the functions
 * here read and change.
 */
#include "engine/render/Screen.h"

#include "engine/render/Texture.h"
#include "engine/runtime/Runtime.h"

namespace Engine::Screen {

namespace {

constexpr float DesktopDpi = 96;
constexpr int DefaultFrameRate = 60;

struct ScreenState {
    int Width = 540;
    int Height = 960;
    std::optional<Rect> SafeArea;
    int FrameRate = DefaultFrameRate;
    bool SkipFrameWait = false;
};

ScreenState& State()
{
    return Global<ScreenState>();
}

} // namespace

int Width()
{
    return State().Width;
}

int Height()
{
    return State().Height;
}

Vector2 Size()
{
    return {Width(), Height()};
}

float Dpi()
{
    return DesktopDpi;
}

Rect SafeArea()
{
    // Worked out on each call while no area is set, so it follows the current size.
    return State().SafeArea.value_or(Rect::FromMinMax({0, 0}, Size()));
}

void SetSize(int width, int height)
{
    // At least 1, as drawing code divides by the size, and no more than a texture's side, as the
    // screen target is a texture of this size. Set the safe area afterwards, since this discards
    // it.
    State().Width = Clamp(width, 1, Texture::MaxSide);
    State().Height = Clamp(height, 1, Texture::MaxSide);
    State().SafeArea.reset();
}

void SetSafeArea(Rect area)
{
    State().SafeArea = area;
}

int TargetFrameRate()
{
    return State().FrameRate;
}

void SetTargetFrameRate(int framesPerSecond)
{
    State().FrameRate = framesPerSecond > 0 ? framesPerSecond : DefaultFrameRate;
}

void SkipFrameWait()
{
    State().SkipFrameWait = true;
}

bool TakeFrameWaitSkip()
{
    return std::exchange(State().SkipFrameWait, false);
}

} // namespace Engine::Screen
