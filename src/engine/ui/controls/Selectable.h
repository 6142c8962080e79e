#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/events/EventHandlers.h"

namespace Engine {

class Graphic;

/// The tints of a control's states.
struct ControlTints {
    Color Normal = Colors::White;
    Color Highlighted = Colors::White;
    Color Pressed{0.86f, 0.86f, 0.86f, 1};
    Color Disabled{0.8f, 0.8f, 0.8f, 0.6f};
};

/// Base of the controls: it can be pressed, selected and switched off. It needs a raycast target on or below its
/// object. Overrides of its handlers and hooks call the base.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public ICanvasGroupListener {
public:
    /// Optional: shows the state through `tints`.
    Handle<Graphic> targetGraphic;
    ControlTints tints;

    /// Its own switch.
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    /// Whether the player may use it now: it is active, switched on, and no canvas group forbids it.
    bool IsInteractable() const;
    void Select();

    void OnPointerDown(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override;
    void OnPointerEnter(PointerEventData& event) override;
    void OnPointerExit(PointerEventData& event) override;
    void OnSelect() override {}
    void OnDeselect() override {}
    void OnCanvasGroupChanged() override { RefreshTint(); }

protected:
    void OnAttached() override;
    void OnEnable() override;
    void OnDisable() override;

    void Deselect();

private:
    Color CurrentTint() const;
    void RefreshTint();

    bool _interactable = true;
    bool _pressed = false;
    bool _hovered = false;
};

} // namespace Engine
