#pragma once

#include "game/features/building/BuildingInfoPopupUiData.h"
#include "game/features/resources/ResourceMessages.h"
#include "game/integration/ui/UiPresenterKestro.h"
#include "zavcore/ui/IUiService.h"

namespace Engine {
class Image;
class RectTransform;
class Text;
struct Finger;
} // namespace Engine

namespace Zavrinto::Game {

class CloseUiOnTapOutside;
class DefaultButton;
class DesaturateShaderGroupMaterialSourceAndSettings;
class IconFactory;
class ManagerListItemView;
class WorldCameraModel;

/// Shows what one building of the selected quarter earns and who can automate it, while the camera looks at it.
/// However it closes, it hands the quarter back to its default state, unless a later focus request has taken the
/// camera over meanwhile (the manager's animation closes it so): then the quarter's state is that request's to end.
class BuildingInfoPopupPresenter final : public UiPresenterKestro<BuildingInfoPopupUiData> {
public:
    /// Its height decides where the building comes to rest on the screen.
    Engine::Handle<Engine::RectTransform> contentRectTransform;
    Engine::Handle<DefaultButton> automateButton;
    Engine::Handle<ManagerListItemView> automationManagerItemView;
    Engine::Handle<Engine::Text> buildingName;
    Engine::Handle<Engine::Text> productionAmount;
    Engine::Handle<Engine::Text> productionSpeed;
    Engine::Handle<Engine::Text> productionPerSecond;
    Engine::Handle<Engine::Image> buildingIcon;
    Engine::Handle<CloseUiOnTapOutside> closeUiOnTapOutside;
    Engine::Handle<DesaturateShaderGroupMaterialSourceAndSettings> desaturateShaderGroupMaterialSourceAndSettings;

private:
    void OnLoaded() override;
    void OnSetInitialData() override;
    void OnOpened() override;
    void OnClosing() override;
    void OnClosed() override;

    void SetFocus();
    void RefreshView();
    void RefreshAutomation(const BuildingVO& building);
    static bool AdditionalClosingRule(const Engine::Finger& finger);
    void OnUiOpened(const Core::IUiDefinition& view, const Core::UiLayerDefinition& layer);
    void OnResourceUpdated(const ResourceMessages::ResourceUpdatedMessage& message);
    void OnAutomateButtonClicked();

    Engine::Inject<Core::IUiService> _uiService;
    Engine::Inject<IconFactory> _iconFactory;
    Engine::Inject<WorldCameraModel> _worldCameraModel;
    QuarterPtr _quarter;
    const BuildingSlotDefinition* _buildingSlotDefinition = nullptr;
    /// Hears the focus requests that follow the sheet's own, from then until the sheet has closed.
    Engine::Owner _focusRequestWatcher;
    bool _isFocusTakenOver = false;
};

} // namespace Zavrinto::Game
