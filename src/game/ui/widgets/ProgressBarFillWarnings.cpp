/*
 * Listens to the slider while enabled and compares its normalized fill with each mark's threshold.
 * The slider is looked up in Awake; without one, enabling logs an error and disabling does
 * nothing.
 */
#include "game/ui/widgets/ProgressBarFillWarnings.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Slider.h"
#include "game/integration/logger/LoggerGame.h"
#include "zavcore/logger/CoreLogger.h"

namespace Zavrinto::Game {

using namespace Engine;

void ProgressBarFillWarnings::Awake()
{
    _slider = Object().GetComponent<Slider>();
}

void ProgressBarFillWarnings::OnEnable()
{
    if (!_slider) {
        Core::CoreLogger::Error(LoggerGame::Game_Error, "ProgressBarFillWarnings needs a slider on " + Object().Name());
        return;
    }
    _slider->OnValueChanged.Add(this, &ProgressBarFillWarnings::OnSliderValueChanged);
    // The bar may have moved while nobody listened, so the marks are updated at once.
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
    for (const WarnSign& sign : warnSignObjects) {
        // The threshold itself counts: a mark at 0.75 shows at exactly 0.75.
        if (sign.SceneObject)
            sign.SceneObject->SetActive(fill >= sign.WarnActivationValue);
    }
}

} // namespace Zavrinto::Game
