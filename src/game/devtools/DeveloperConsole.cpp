#include "game/devtools/DeveloperConsole.h"

#include "engine/scene/SceneManager.h"
#include "game/devtools/DeveloperToolScenes.h"
#include "game/devtools/ServerConfig.h"
#include "game/devtools/ServerSelectionUiData.h"
#include "game/devtools/UiTestData.h"
#include "game/features/cheats/CheatModel.h"
#include "game/features/cheats/ServerCheatUiData.h"
#include "game/integration/ui/AssetReferenceUiDefinition.h"
#include "game/ui/registry/UiLayers.h"
#include "game/ui/registry/UiViews.h"
#include "zavcore/ui/IUiService.h"

namespace Zavrinto::Game {

void DeveloperConsole::AddActions()
{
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
        Engine::DebugConsole::Instance().AddAction(*this, ViewPrefix + view->Name(),
                                                   {this, [this, view, &layer = layerOf(*view)] {
                                                        _uiService.OpenUi(*view, layer,
                                                                          UiTestData::Make(view->Name(), _context));
                                                    }});
    }
}

void DeveloperConsole::OpenServerCheats()
{
    ServerCheatUiData data;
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
    _uiService.OpenUi(UiViews::ServerSelectionPopup, UiLayers::Popups,
                      ServerSelectionUiData{.ServerData = ServerConfig::ServerList()});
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
