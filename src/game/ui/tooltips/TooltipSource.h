#pragma once

#include "engine/container/Inject.h"
#include "engine/scene/Component.h"
#include "engine/ui/events/EventHandlers.h"
#include "game/ui/tooltips/TooltipUiData.h"
#include "zavcore/ui/IUiService.h"

#include <memory>
#include <optional>

namespace Engine {
class ScrollView;
}

namespace Zavrinto::Game {

/// Shows a tooltip while its object is pressed; one source at a time does. It needs a raycast target on or below its
/// object, and passes drags on to the list around it.
class TooltipSource : public Engine::Component,
                      public Engine::IPointerDownHandler,
                      public Engine::IPointerUpHandler,
                      public Engine::IPointerClickHandler,
                      public Engine::IPointerEnterHandler,
                      public Engine::IPointerExitHandler,
                      public Engine::IInitializePotentialDragHandler,
                      public Engine::IBeginDragHandler,
                      public Engine::IDragHandler,
                      public Engine::IEndDragHandler,
                      public Engine::IDropHandler {
public:
    bool shouldHideOnPointerExit = true;
    bool lockVertically = false;
    /// For a source inside a button.
    bool propagateEventsToParent = false;
    /// Real seconds.
    float showDelay = 0;
    /// Stays quiet for a finger that slides over from another source.
    bool blockNewToolTipsOnDrag = false;

    void ShowTooltip(Engine::Vector2 screenPosition);
    void HideTooltip();
    bool CanChangeTooltip() const;
    bool CanShowNewToolTipOnDrag() const;

    void OnPointerDown(Engine::PointerEventData& event) override;
    void OnPointerUp(Engine::PointerEventData& event) override;
    void OnPointerClick(Engine::PointerEventData& event) override;
    void OnPointerEnter(Engine::PointerEventData& event) override;
    void OnPointerExit(Engine::PointerEventData& event) override;
    void OnInitializePotentialDrag(Engine::PointerEventData& event) override;
    void OnBeginDrag(Engine::PointerEventData& event) override;
    void OnDrag(Engine::PointerEventData& event) override;
    void OnEndDrag(Engine::PointerEventData& event) override;
    void OnDrop(Engine::PointerEventData& event) override;

protected:
    template <class Record>
    void SetTooltip(const Core::IUiDefinition& view, std::shared_ptr<Record> data);

    void Update() override;
    void OnDisable() override;

private:
    template <class Handler>
    void Propagate(void (Handler::*method)(Engine::PointerEventData&), Engine::PointerEventData& event);
    template <class Handler>
    void PassDrag(void (Handler::*method)(Engine::PointerEventData&), Engine::PointerEventData& event);

    Engine::Inject<Core::IUiService> _uiService;
    const Core::IUiDefinition* _uiDefinition = nullptr;
    /// The same record twice: to fill in its position, and under the type that the presenter takes.
    std::shared_ptr<TooltipUiData> _placement;
    Core::UiDataPtr _uiData;
    Engine::Handle<Engine::ScrollView> _parentScrollRect;
    /// Set while a press waits for the delay.
    std::optional<double> _pressedTime;
    bool _isTooltipShown = false;
};

/// A resource's name and description.
class ResourceTooltipSource final : public TooltipSource {
public:
    void Init(const ResourceDefinition& resource);
};

/// A headline and a description.
class InfoTooltipSource final : public TooltipSource {
public:
    void Init(std::string headline, std::string description);
};

/// One text.
class TextTooltipSource final : public TooltipSource {
public:
    void Init(std::string description);
};

} // namespace Zavrinto::Game
