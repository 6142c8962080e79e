#pragma once

#include "engine/math/Geometry.h"
#include "engine/scene/Component.h"

namespace Engine {

enum class UiScaleMode { ConstantPixelSize, ScaleWithScreenSize, ConstantPhysicalSize };
enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };
enum class PhysicalUnit { Centimeters, Millimeters, Inches, Points, Picas };

struct CanvasScalerSettings {
    UiScaleMode ScaleMode = UiScaleMode::ConstantPixelSize;
    /// For ConstantPixelSize.
    float ScaleFactor = 1;
    /// These three are for ScaleWithScreenSize. The match runs from the width (0) to the height (1).
    Vector2 ReferenceResolution{1080, 1920};
    ScreenMatchMode MatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float MatchWidthOrHeight = 0;
    /// For ConstantPhysicalSize.
    PhysicalUnit Unit = PhysicalUnit::Points;
    /// These three only describe the art: sprites carry their own density here, and text is sharp at any scale.
    float DefaultSpriteDpi = 96;
    float DynamicPixelsPerUnit = 1;
    float ReferencePixelsPerUnit = 100;
};

/// Decides how many screen pixels one unit of the root canvas on its object covers.
class CanvasScaler final : public Component {
public:
    const CanvasScalerSettings& Settings() const { return _settings; }
    /// The canvas follows at once.
    void SetSettings(const CanvasScalerSettings& settings);
    void ScaleWithScreenSize(Vector2 referenceResolution, ScreenMatchMode mode = ScreenMatchMode::MatchWidthOrHeight,
                             float matchWidthOrHeight = 0);

    float ScaleFactorFor(Vector2 screenSize) const;

protected:
    void OnAttached() override;

private:
    CanvasScalerSettings _settings;
};

} // namespace Engine
