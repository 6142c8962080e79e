#pragma once

#include "game/features/quarter/QuarterLevelLockedPopupUiData.h"
#include "game/integration/ui/UiPresenterKestro.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Zavrinto::Game {

class IconFactory;

/// Names the player level that a quarter needs.
class QuarterLevelLockedPopupPresenter final : public UiPresenterKestro<QuarterLevelLockedPopupUiData> {
public:
    Engine::Handle<Engine::Text> levelText;
    Engine::Handle<Engine::Image> quarterPreviewImage;

private:
    void OnSetInitialData() override;

    Engine::Inject<IconFactory> _iconFactory;
};

} // namespace Zavrinto::Game
