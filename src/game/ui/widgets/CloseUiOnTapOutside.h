#pragma once

#include "engine/container/Inject.h"
#include "engine/core/Callback.h"
#include "zavcore/ui/IUiService.h"
#include "zavcore/ui/SubPresenter.h"

#include <functional>

namespace Engine {
struct Finger;
}

namespace Zavrinto::Game {

/// Closes the presenter above it when a finger goes down outside its own rectangle, unless a popup has opened since.
class CloseUiOnTapOutside final : public Core::SubPresenter {
public:
    /// Optional; false keeps the view open. It may capture the presenter, which lives as long as this.
    std::function<bool(const Engine::Finger&)> additionalClosingRule;
    Engine::Callback<> beforeCloseCallback;

    void OnOpened() override;
    void OnClosed() override;

private:
    void OnUiOpened(const Core::IUiDefinition& view, const Core::UiLayerDefinition& layer);
    void OnUiClosed(const Core::IUiDefinition& view, const Core::UiLayerDefinition& layer);
    void OnFingerDown(const Engine::Finger& finger);

    Engine::Inject<Core::IUiService> _uiService;
    int _amountPopupsOpened = 0;
};

} // namespace Zavrinto::Game
