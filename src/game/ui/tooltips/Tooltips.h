/*
 * Pairs each tooltip record with a presenter that adds only its widgets and the filling of them.
 * Opening, measuring and following the finger come from TooltipPresenter.
 */
#pragma once

#include "game/ui/tooltips/TooltipPresenter.h"

namespace Engine {
class Text;
}

namespace Zavrinto::Game {

class ResourceIconWidget;

/// A resource's name and description.
class ResourceTooltipPresenter final : public TooltipPresenter<ResourceTooltipUiData> {
public:
    /// Optional.
    Engine::Handle<ResourceIconWidget> resourceIconWidget;
    // Needed, unlike the icon: this and the description are used without a check.
    Engine::Handle<Engine::Text> resourceHeadline;
    Engine::Handle<Engine::Text> resourceDescription;

private:
    // All content that affects the panel's size belongs here, as the spots are worked out right
    // afterwards.
    void OnSetInitialData() override;
};

/// A headline and a description.
class InfoTooltipPresenter final : public TooltipPresenter<InfoTooltipUiData> {
public:
    Engine::Handle<Engine::Text> headlineText;
    Engine::Handle<Engine::Text> descriptionText;

private:
    void OnSetInitialData() override;
};

/// One text.
class TextTooltipPresenter final : public TooltipPresenter<TextTooltipUiData> {
public:
    Engine::Handle<Engine::Text> descriptionText;

private:
    void OnSetInitialData() override;
};

} // namespace Zavrinto::Game
