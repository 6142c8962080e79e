/*
 * Shows the test scene's controls while no view is open and hides them while one is. Awake
 * subscribes to the UI service's events, which switch the container, and a loaded view's layer
 * decides how the panel's own canvas is drawn.
 */
#include "game/devtools/tools/UiTestPanel.h"

#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/controls/Button.h"
#include "game/devtools/tools/UiTestService.h"
#include "zavcore/ui/IUiService.h"

namespace Zavrinto::Game {

void UiTestPanel::Awake()
{
    OpenUiButton->OnClick.Add(this, &UiTestPanel::OnOpenUiButton);
    _uiService->UiLoaded.Add(this, &UiTestPanel::OnUiLoaded);
    _uiService->UiOpened.Add(this, [this](const auto&, const auto&) { Container->SetActive(false); });
    _uiService->UiClosed.Add(this, [this](const auto&, const auto&) { Container->SetActive(true); });
    // Hidden from the start; the container first appears when a view closes.
    Container->SetActive(false);
    SafeArea->SetActive(false);
}

void UiTestPanel::OnOpenUiButton()
{
    Container->SetActive(false);
    _uiTestService->OpenUi();
}

void UiTestPanel::OnUiLoaded(const Core::IUiDefinition&, const Core::UiLayerDefinition& layer)
{
    auto* canvas = Object().GetComponent<Engine::Canvas>();
    if (!canvas)
        return;
    canvas->SetRenderMode(layer.RenderMode);
    // Places the panel behind the view's layer: ordinal 0 gives sorting order -1 and plane
    // distance 1, ordinal 2 gives -3 and 3.
    canvas->SetSortingOrder(-(layer.Ordinal + 1));
    canvas->SetPlaneDistance(static_cast<float>(layer.Ordinal + 1));
    if (Engine::SceneObject* root = Engine::SceneManager::Instance().Find("UiRoot"))
        canvas->SetWorldCamera(root->GetComponentInChildren<Engine::Camera>());
}

void UiTestPanel::ToggleSafeArea()
{
    SafeArea->SetActive(!SafeArea->IsActiveInHierarchy());
}

} // namespace Zavrinto::Game
