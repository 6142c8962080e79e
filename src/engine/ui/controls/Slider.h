#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace Engine {

class Image;
class RectTransform;

/// Shows a value within a range, from left to right. By itself it is a progress bar and takes no pointer events, so
/// that a button or a list around it keeps working; a SliderInput beside it lets the player drag it.
class Slider final : public Component {
public:
    // Each is optional.
    /// Stretched over that much of its parent.
    Handle<RectTransform> fillRect;
    /// A filled image, which gets the fill amount.
    Handle<Image> fillImage;
    /// Anchored that far along its parent.
    Handle<RectTransform> handleRect;

    /// After every real change of the value, whoever made it.
    Signal<float> OnValueChanged;

    float Value() const { return _value; }
    /// Kept within the range.
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    /// 0 at the minimum and 1 at the maximum.
    float NormalizedValue() const;
    void SetNormalizedValue(float fraction);

    float MinValue() const { return _minValue; }
    float MaxValue() const { return _maxValue; }
    void SetMinValue(float min);
    void SetMaxValue(float max);

protected:
    void OnEnable() override { RefreshLook(); }

private:
    void Set(float value, bool notify);
    void RefreshLook();

    float _value = 0;
    float _minValue = 0;
    float _maxValue = 1;
};

} // namespace Engine
