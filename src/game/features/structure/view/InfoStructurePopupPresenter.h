#pragma once

#include "game/features/structure/InfoStructurePopupUiData.h"
#include "game/integration/ui/UiPresenterKestro.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Zavrinto::Game {

class IconFactory;
class StructureEffectWidget;

/// Shows a structure that the player owns, with its effect.
class InfoStructurePopupPresenter final : public UiPresenterKestro<InfoStructurePopupUiData> {
public:
    Engine::Handle<Engine::Text> headline;
    Engine::Handle<Engine::Image> structureImage;
    Engine::Handle<StructureEffectWidget> structureEffectWidget;

private:
    void OnSetInitialData() override;

    Engine::Inject<IconFactory> _iconFactory;
};

} // namespace Zavrinto::Game
