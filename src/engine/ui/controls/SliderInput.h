#pragma once

#include "engine/ui/controls/Selectable.h"

namespace Engine {

/// Lets the player set the Slider on its object by pressing and dragging.
class SliderInput final : public Selectable, public IInitializePotentialDragHandler, public IDragHandler {
public:
    void OnPointerDown(PointerEventData& event) override;
    void OnInitializePotentialDrag(PointerEventData& event) override { event.UseDragThreshold = false; }
    void OnDrag(PointerEventData& event) override;
};

} // namespace Engine
