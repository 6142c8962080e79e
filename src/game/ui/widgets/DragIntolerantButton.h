#pragma once

#include "game/ui/widgets/DefaultButton.h"

namespace Zavrinto::Game {

/// A button that takes only a short tap without a drag.
class DragIntolerantButton : public DefaultButton, public Engine::IBeginDragHandler {
public:
    /// After the base's click action, and also when the button is switched off.
    Engine::Signal<> OnTapAction;

    bool AllowClicksWithinTapDuration() const override { return true; }

    void OnPointerDown(Engine::PointerEventData& event) override;
    void OnBeginDrag(Engine::PointerEventData&) override { _isDragged = true; }
    void OnPointerClick(Engine::PointerEventData& event) override;

private:
    bool _isDragged = false;
};

} // namespace Zavrinto::Game
