/*
 * Declares the popup that OnLoaded wires up once and OnSetInitialData fills for each record. The
 * picture takes a path of its own: SetBuildingImage asks for it and OnPictureRendered receives it.
 */
#pragma once

#include "game/features/building/NewBusinessRewardPopupUiData.h"
#include "game/integration/ui/UiPresenterKestro.h"

namespace Engine {
class Image;
class RawImage;
class RenderTexture;
class Text;
} // namespace Engine

namespace Zavrinto::Game {

class ActionLocator;
class BuildingPreviewFactory;
class IconFactory;

/// Presents a kind of building that the city has never had, and places the first one.
class NewBusinessRewardPopupPresenter final : public UiPresenterKestro<NewBusinessRewardPopupUiData> {
public:
    Engine::Handle<Engine::Button> investButton;
    // Transparent from the request for a picture until that picture is delivered.
    Engine::Handle<Engine::RawImage> buildingRewardImage;
    Engine::Handle<Engine::Text> buildingName;
    Engine::Handle<Engine::Image> buildingIcon;

private:
    void OnLoaded() override;
    void OnSetInitialData() override;

    void SetBuildingImage();
    // Handed to the preview factory as its callback; it alone makes the image visible again.
    void OnPictureRendered(const std::shared_ptr<Engine::RenderTexture>& picture);
    void OnInvestClick();

    Engine::Inject<ActionLocator> _actionLocator;
    Engine::Inject<BuildingPreviewFactory> _buildingPreviewFactory;
    Engine::Inject<IconFactory> _iconFactory;
};

} // namespace Zavrinto::Game
