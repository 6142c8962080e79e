/*
 * Applies one operation to many layers or views by calling the UI service for each. TutorialUi is
 * the single list of tutorial views: CloseAllExceptTutorial spares them and CloseTutorialUi closes
 * them, so a view added to it changes both.
 */
#include "game/integration/ui/UiServiceExtension.h"

#include "game/ui/registry/UiLayers.h"
#include "game/ui/registry/UiViews.h"

namespace Zavrinto::Game::UiServiceExtension {

using namespace Core;

const UiDefinitions& TutorialUi()
{
    static const UiDefinitions views{&UiViews::TutorialPanel, &UiViews::TutorialInputBlocker,
                                     &UiViews::TutorialIntroductionPanel, &UiViews::VignetteEffect,
                                     &UiViews::SwitchStateLoadingScreen};
    return views;
}

void CloseAllExcept(IUiService& uiService, const UiDefinitions& views)
{
    for (const UiLayerDefinition* layer : UiLayers::CreatedLayers)
        uiService.CloseAllUiOnLayerExcept(*layer, views);
}

void CloseAllExceptTutorial(IUiService& uiService)
{
    CloseAllExcept(uiService, TutorialUi());
}

void CloseTutorialUi(IUiService& uiService)
{
    for (const UiLayerDefinition* layer : UiLayers::CreatedLayers) {
        // The layer that a view was opened on is not known here, so each pair is tried. With four
        // layers, the five views make twenty calls, and CloseUi has to accept views that are not
        // open on the layer.
        for (const IUiDefinition* view : TutorialUi())
            uiService.CloseUi(*view, *layer);
    }
}

void CloseUiBlockingTutorial(IUiService& uiService)
{
    // Nothing is spared on these five layers, not even a view from TutorialUi.
    uiService.CloseAllUiOnLayer(UiLayers::Popups);
    uiService.CloseAllUiOnLayer(UiLayers::PortraitPopups);
    uiService.CloseAllUiOnLayer(UiLayers::Chests);
    uiService.CloseAllUiOnLayer(UiLayers::PopupsForeground);
    uiService.CloseAllUiOnLayer(UiLayers::TabBarViews);
}

void ChangeUILayersVisibility(IUiService& uiService, bool visible)
{
    for (const UiLayerDefinition* layer : UiLayers::CreatedLayers)
        uiService.SetLayerVisible(*layer, visible);
}

} // namespace Zavrinto::Game::UiServiceExtension
