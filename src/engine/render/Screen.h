#pragma once

#include "engine/math/Geometry.h"

/// The picture that the player sees, in pixels counted from its lower left corner. It is 540 x 960 until a window or
/// a test says otherwise.
namespace Engine::Screen {

int Width();
int Height();
Vector2 Size();
float Dpi();
/// The part that no notch or rounded corner covers.
Rect SafeArea();

/// Also makes the whole screen safe again.
void SetSize(int width, int height);
void SetSafeArea(Rect area);

/// The main loop runs no more frames a second than this; 60 by default.
int TargetFrameRate();
/// Zero or less brings back the default.
void SetTargetFrameRate(int framesPerSecond);
/// Lets the main loop begin the next frame at once, without keeping to the target frame rate: for what shows while the
/// game loads, whose frames would otherwise mostly wait. It holds for the frame in which it is called.
void SkipFrameWait();
/// For the main loop: whether the frame just run asked for that. Asking clears it.
bool TakeFrameWaitSkip();

} // namespace Engine::Screen
