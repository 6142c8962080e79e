#pragma once

#include "engine/container/Inject.h"
#include "engine/ui/events/EventHandlers.h"
#include "game/ui/widgets/UiClickArea.h"

namespace Zavrinto::Modules {
class ITouchableObject;
}

namespace Zavrinto::Game {

class IInputRestrictionService;
class WorldCameraModel;

/// Lies over the whole screen while input is restricted, and passes pointer events on only to what is whitelisted.
class TutorialInputBlocker final : public UiClickArea,
                                   public Engine::IPointerDownHandler,
                                   public Engine::IPointerUpHandler,
                                   public Engine::IPointerClickHandler,
                                   public Engine::IDragHandler {
public:
    static bool IsElementUnderPointerInteractable(Engine::SceneObject* element);

    void OnPointerDown(Engine::PointerEventData& event) override;
    void OnPointerUp(Engine::PointerEventData& event) override;
    void OnPointerClick(Engine::PointerEventData& event) override;
    void OnDrag(Engine::PointerEventData& event) override;

private:
    /// Whether an element took the event, even if it has no use for it.
    template <class Handler>
    bool PropagateUiIfInteractable(void (Handler::*method)(Engine::PointerEventData&), Engine::PointerEventData& event);
    template <class Touchable>
    void PropagateWorldIfInteractable(void (Touchable::*method)());
    Modules::ITouchableObject* FindTouchedObject();

    Engine::Inject<IInputRestrictionService> _inputRestrictionService;
    Engine::Inject<WorldCameraModel> _worldCameraModel;
};

} // namespace Zavrinto::Game
