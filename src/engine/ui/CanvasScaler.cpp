/*
 * Works out how many screen pixels one canvas unit covers, from a reference resolution, the
 * screen's density or a fixed factor. ScaleFactorFor computes this afresh from the stored settings
 * on each call. SetSettings therefore stores them first and only then has the canvas on the same
 * object fit itself.
 */
#include "engine/ui/CanvasScaler.h"

#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace Engine {

namespace {

float UnitsPerInch(PhysicalUnit unit)
{
    switch (unit) {
    case PhysicalUnit::Centimeters: return 2.54f;
    case PhysicalUnit::Millimeters: return 25.4f;
    case PhysicalUnit::Inches: return 1;
    case PhysicalUnit::Points: return 72;
    case PhysicalUnit::Picas: return 6;
    }
    return 1;
}

float MatchScreen(const CanvasScalerSettings& settings, Vector2 screenSize)
{
    // With a reference of 1080 x 1920, a screen of 2160 x 960 gives the ratios 2 and 0.5. Expand
    // takes 0.5, Shrink takes 2, and a match of 0.5 blends the logarithms 1 and -1 to 0, which is
    // a scale of 1.
    const Vector2 ratio = screenSize / settings.ReferenceResolution;
    switch (settings.MatchMode) {
    case ScreenMatchMode::Expand: return std::min(ratio.x, ratio.y);
    case ScreenMatchMode::Shrink: return std::max(ratio.x, ratio.y);
    case ScreenMatchMode::MatchWidthOrHeight: break;
    }
    // Blended as logarithms, so that twice the width and half the height meet at 1.
    return std::exp2(Lerp(std::log2(ratio.x), std::log2(ratio.y), settings.MatchWidthOrHeight));
}

} // namespace

void CanvasScaler::SetSettings(const CanvasScalerSettings& settings)
{
    _settings = settings;
    if (auto* canvas = Object().GetComponent<Canvas>())
        canvas->FitToScreen();
}

void CanvasScaler::ScaleWithScreenSize(Vector2 referenceResolution, ScreenMatchMode mode, float matchWidthOrHeight)
{
    CanvasScalerSettings settings = _settings;
    settings.ScaleMode = UiScaleMode::ScaleWithScreenSize;
    settings.ReferenceResolution = referenceResolution;
    settings.MatchMode = mode;
    settings.MatchWidthOrHeight = matchWidthOrHeight;
    SetSettings(settings);
}

void CanvasScaler::OnAttached()
{
    // A canvas may have looked for its scaler before this one was attached, so the flag is cleared
    // on each canvas of the object.
    for (Canvas* canvas : Object().GetComponents<Canvas>())
        canvas->_scalerLookedFor = false;
}

float CanvasScaler::ScaleFactorFor(Vector2 screenSize) const
{
    switch (_settings.ScaleMode) {
    case UiScaleMode::ScaleWithScreenSize: return MatchScreen(_settings, screenSize);
    // At 144 dots per inch, a point covers 144 / 72 = 2 pixels.
    case UiScaleMode::ConstantPhysicalSize: return Screen::Dpi() / UnitsPerInch(_settings.Unit);
    case UiScaleMode::ConstantPixelSize: break;
    }
    return _settings.ScaleFactor;
}

} // namespace Engine
