#include "game/ui/widgets/ProgressBarFillWarnings.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Slider.h"

namespace Zavrinto::Game {

using namespace Engine;

void ProgressBarFillWarnings::Awake()
{
    _slider = Object().GetComponent<Slider>();
}

void ProgressBarFillWarnings::OnEnable()
{
    _slider->OnValueChanged.Add(this, &ProgressBarFillWarnings::OnSliderValueChanged);
    EvaluateSliderWarnings();
}

void ProgressBarFillWarnings::OnDisable()
{
    if (_slider)
        _slider->OnValueChanged.Remove(this, &ProgressBarFillWarnings::OnSliderValueChanged);
}

void ProgressBarFillWarnings::EvaluateSliderWarnings()
{
    const float fill = _slider->NormalizedValue();
    for (const WarnSign& sign : warnSignObjects)
        sign.SceneObject->SetActive(fill >= sign.WarnActivationValue);
}

} // namespace Zavrinto::Game
