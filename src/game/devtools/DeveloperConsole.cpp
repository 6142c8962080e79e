/*
 * Fills the debug console with actions that open the developer tools and the registered views.
 * AddActions first subscribes to the UI service, so that a map of shown views stays current, and
 * then adds the tools and one action per view. A view action picks its layer when it is added, and
 * OpenView consults the map when it is tapped. Server selection takes another path: it leaves a
 * request in a global and reloads the game.
 */
#include "game/devtools/DeveloperConsole.h"

#include "engine/container/Container.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "game/devtools/DeveloperToolScenes.h"
#include "game/devtools/ServerSelectionRequest.h"
#include "game/devtools/UiTestData.h"
#include "game/features/cheats/CheatModel.h"
#include "game/features/cheats/ServerCheatUiData.h"
#include "game/integration/ui/AssetReferenceUiDefinition.h"
#include "game/network/NetworkModel.h"
#include "game/ui/registry/UiLayers.h"
#include "game/ui/registry/UiViews.h"
#include "modules/application/IApplicationService.h"
#include "zavcore/ui/IUiService.h"

namespace Zavrinto::Game {

void DeveloperConsole::AddActions()
{
    // The map keeps the first layer: if a view opens on the HUD and then on the popups, the entry
    // still names the HUD.
    _uiService.UiOpened.Add(this, [this](const Core::IUiDefinition& view, const Core::UiLayerDefinition& layer) {
        _shown.try_emplace(&view, &layer);
    });
    _uiService.UiClosed.Add(this, [this](const Core::IUiDefinition& view, const Core::UiLayerDefinition& layer) {
        // Closing a copy on another layer must not remove the entry, as the view is still shown on
        // the layer recorded for it.
        if (const auto found = _shown.find(&view); found != _shown.end() && found->second == &layer)
            _shown.erase(found);
    });
    Add("Tools: Server cheats", &DeveloperConsole::OpenServerCheats);
    Add("Tools: Performance panel", &DeveloperConsole::OpenPerformancePanel);
    Add("Tools: Server selection", &DeveloperConsole::OpenServerSelection);
    Add("Tools: UI test scene", &DeveloperConsole::OpenUiTestScene);
    Add("Tools: Quarter preview", &DeveloperConsole::OpenQuarterPreview);
    AddViewActions();
}

void DeveloperConsole::AddViewActions()
{
    // Tooltips place themselves in screen pixels, which only their own layer has; the vignette darkens the whole
    // screen only on its own layer, as the tutorials open it.
    const auto layerOf = [](const AssetReferenceUiDefinition& view) -> const Core::UiLayerDefinition& {
        if (view == UiViews::ResourceTooltip || view == UiViews::InfoTooltip || view == UiViews::TextTooltip)
            return UiLayers::Tooltips;
        return view == UiViews::VignetteEffect ? UiLayers::Vignette : UiLayers::Popups;
    };
    for (const AssetReferenceUiDefinition* view : AssetReferenceUiDefinition::All()) {
        const std::string label = ViewPrefix + view->Name();
        // Opened like the others, this dialog would appear in the running session, so its entry
        // takes the same reload as the tool action.
        if (*view == UiViews::ServerSelectionPopup) {
            Add(label, &DeveloperConsole::OpenServerSelection);
            continue;
        }
        // The layer is captured by reference to the object that layerOf returns, not to a local of
        // this loop, and the view pointer is copied, so the action can run long after this method
        // has ended.
        Engine::DebugConsole::Instance().AddAction(
            *this, label, {this, [this, view, &layer = layerOf(*view)] { OpenView(*view, layer); }});
    }
}

void DeveloperConsole::OpenView(const AssetReferenceUiDefinition& view, const Core::UiLayerDefinition& layer)
{
    // Only a view recorded on a different layer is refused; one that is not shown, or is shown on
    // this same layer, goes on to the UI service.
    if (const auto shown = _shown.find(&view); shown != _shown.end() && shown->second != &layer)
        return;
    _uiService.OpenUi(view, layer, UiTestData::Make(view.Name(), _context));
}

void DeveloperConsole::OpenServerCheats()
{
    ServerCheatUiData data;
    // The popup gets the cheats in the order of the model's container, without the names they are
    // stored under.
    for (const auto& [name, cheat] : _cheatModel.Cheats)
        data.Cheats.push_back(cheat);
    _uiService.OpenUi(UiViews::ServerCheatPopup, UiLayers::Popups, std::move(data));
}

void DeveloperConsole::OpenPerformancePanel()
{
    _uiService.OpenUi(UiViews::PerformancePanel, UiLayers::Popups);
}

void DeveloperConsole::OpenServerSelection()
{
    // A new player's tap deletes the stored account that the running session still uses, so the choice is made at the
    // next boot, before the login.
    auto& request = Engine::Global<ServerSelectionRequest>();
    // The request has to be complete before Reload, because the next boot reads it.
    request.Pending = true;
    auto& network = _context.Resolve<NetworkModel>();
    // Asks whether a server is selected before reading it; without one the address is empty, which
    // stands for none.
    request.PreviousMasterUrl = network.HasSelectedServer() ? network.SelectedServer().MasterUrl : std::string();
    _context.Resolve<Modules::IApplicationService>().Reload(Modules::ReconnectReason::DebugConsole);
}

void DeveloperConsole::OpenUiTestScene()
{
    Engine::SceneManager::Instance().LoadSceneAsync(DeveloperToolScenes::UiTest, Engine::LoadSceneMode::Single);
}

void DeveloperConsole::OpenQuarterPreview()
{
    Engine::SceneManager::Instance().LoadSceneAsync(DeveloperToolScenes::QuarterPreview, Engine::LoadSceneMode::Single);
}

} // namespace Zavrinto::Game
