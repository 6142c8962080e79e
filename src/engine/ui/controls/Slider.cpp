/*
 * Keeps a value within a range and shows it as a fraction on up to three optional parts. Every
 * setter ends in Set, which clamps, then updates the parts, then reports.
 */
#include "engine/ui/controls/Slider.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

float Slider::NormalizedValue() const
{
    return InverseLerp(_minValue, _maxValue, _value);
}

void Slider::SetNormalizedValue(float fraction)
{
    SetValue(Lerp(_minValue, _maxValue, fraction));
}

void Slider::SetMinValue(float min)
{
    _minValue = min;
    // Clamps the old value to the new range: raising the minimum to 0.5 moves a value of 0.2 to
    // 0.5 and reports it.
    SetValue(_value);
}

void Slider::SetMaxValue(float max)
{
    _maxValue = max;
    SetValue(_value);
}

void Slider::Set(float value, bool notify)
{
    const float previous = _value;
    // NaN is unequal even to itself, so if stored it would count as a change on every call.
    _value = std::isnan(value) ? _minValue : Clamp(value, _minValue, _maxValue);
    RefreshLook();
    if (notify && _value != previous)
        OnValueChanged.Emit(_value);
}

void Slider::RefreshLook()
{
    const float fraction = NormalizedValue();
    if (fillRect)
        fillRect->SetAnchors({0, 0}, {fraction, 1});
    if (fillImage)
        fillImage->SetFillAmount(fraction);
    if (handleRect)
        handleRect->SetAnchors({fraction, handleRect->AnchorMin().y}, {fraction, handleRect->AnchorMax().y});
}

} // namespace Engine
