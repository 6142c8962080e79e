#pragma once

#include "game/features/quarter/CompletedQuarterPopupUiData.h"
#include "game/integration/ui/UiPresenterKestro.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Zavrinto::Game {

class IconFactory;

/// Shows what a completed quarter earns for the city.
class CompletedQuarterInfoPopupPresenter final : public UiPresenterKestro<CompletedQuarterPopupUiData> {
public:
    Engine::Handle<Engine::Text> quarterTypeText;
    Engine::Handle<Engine::Image> quarterTypeImage;
    Engine::Handle<Engine::Text> amountText;

private:
    void OnSetInitialData() override;

    Engine::Inject<IconFactory> _iconFactory;
};

} // namespace Zavrinto::Game
