#pragma once

#include "game/features/quarter/ActiveQuarterInfoPopupUiData.h"
#include "game/integration/ui/UiPresenterKestro.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Zavrinto::Game {

class DefaultButton;
class IconFactory;

/// Shows a quarter that is being built or prestiged, and offers to enter it.
class ActiveQuarterInfoPopupPresenter final : public UiPresenterKestro<ActiveQuarterInfoPopupUiData> {
public:
    Engine::Handle<Engine::Image> quarterPreviewImage;
    Engine::Handle<DefaultButton> enterButton;
    Engine::Handle<Engine::Text> categoryText;
    Engine::Handle<Engine::Text> progressText;

private:
    void OnSetInitialData() override;
    void OnOpened() override;
    void OnClosing() override;

    void EnterQuarter();

    Engine::Inject<IconFactory> _iconFactory;
};

} // namespace Zavrinto::Game
