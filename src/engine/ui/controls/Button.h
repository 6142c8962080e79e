#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/controls/Selectable.h"

namespace Engine {

/// A control that is clicked.
class Button : public Selectable, public IPointerClickHandler {
public:
    Signal<> OnClick;

    void OnPointerClick(PointerEventData& event) override;
};

} // namespace Engine
