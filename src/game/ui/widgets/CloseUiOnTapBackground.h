#pragma once

#include "engine/ui/events/EventHandlers.h"
#include "zavcore/ui/SubPresenter.h"

namespace Zavrinto::Game {

/// Closes the presenter above it when its graphic is clicked, but not while that opens or closes.
class CloseUiOnTapBackground final : public Core::SubPresenter, public Engine::IPointerClickHandler {
public:
    void OnOpening() override { _isInTransition = true; }
    void OnOpened() override { _isInTransition = false; }
    void OnClosing() override { _isInTransition = true; }
    void OnClosed() override { _isInTransition = false; }

    void OnPointerClick(Engine::PointerEventData& event) override;

private:
    bool _isInTransition = false;
};

} // namespace Zavrinto::Game
