#pragma once

#include "game/features/quarter/QuarterBuildPopupUiData.h"
#include "game/integration/ui/UiPresenterKestro.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Zavrinto::Game {

class ActionLocator;
class DefaultButton;
class IconFactory;
class ResourceItemView;

/// Offers to build a new quarter. It does not close itself: entering that quarter does.
class QuarterBuildPopupPresenter final : public UiPresenterKestro<QuarterBuildPopupUiData> {
public:
    Engine::Handle<Engine::Text> quarterTypeText;
    Engine::Handle<Engine::Image> quarterTypeImage;
    Engine::Handle<ResourceItemView> rewardView;
    Engine::Handle<DefaultButton> buildButton;

private:
    void OnLoaded() override;
    void OnSetInitialData() override;

    void OnBuildButtonClicked();

    Engine::Inject<ActionLocator> _actionLocator;
    Engine::Inject<IconFactory> _iconFactory;
};

} // namespace Zavrinto::Game
