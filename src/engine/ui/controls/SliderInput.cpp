/*
 * Turns the pointer's position into the slider's fraction, with a press handled as a first drag so
 * that the value jumps there at once.
 */
#include "engine/ui/controls/SliderInput.h"

#include "engine/core/Exceptions.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Slider.h"

namespace Engine {

void SliderInput::OnPointerDown(PointerEventData& event)
{
    Selectable::OnPointerDown(event);
    OnDrag(event);
}

void SliderInput::OnDrag(PointerEventData& event)
{
    if (!IsInteractable())
        return;
    Slider& slider = Require(Object().GetComponent<Slider>(), "The slider");
    // The handle is anchored by fractions of its parent, so measuring along that parent keeps it
    // under the pointer.
    const RectTransform* handleArea = slider.handleRect ? slider.handleRect->Parent() : nullptr;
    const RectTransform& track = handleArea ? *handleArea : RectTransform::Of(Object());
    // On a track from -50 to 150, a local x of 50 gives 0.5.
    if (const auto point = track.ScreenToLocalPoint(event.Position))
        slider.SetNormalizedValue(InverseLerp(track.GetRect().Min().x, track.GetRect().Max().x, point->x));
}

} // namespace Engine
