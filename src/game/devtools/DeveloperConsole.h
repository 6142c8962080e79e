#pragma once

#include "game/devtools/console/ConsoleActionGroup.h"

#include <map>

namespace Engine {
class Container;
}
namespace Zavrinto::Core {
class IUiDefinition;
class IUiService;
class UiLayerDefinition;
} // namespace Zavrinto::Core

namespace Zavrinto::Game {

class AssetReferenceUiDefinition;
class CheatModel;

/// The console's way to the developer tools, and to every view of the game, also those that nothing in the game
/// opens. A view opens with the sample record registered for it in UiTestData, or with none. A view that the game
/// already shows on another layer, such as a panel of the HUD, is left where it is: a copy on the popups would cover
/// every dialog and hold the back key for good.
class DeveloperConsole final : public ConsoleActionGroup {
public:
    static constexpr char ViewPrefix[] = "View: ";

    DeveloperConsole(Engine::Container& context, Core::IUiService& uiService, CheatModel& cheatModel)
        : _context(context), _uiService(uiService), _cheatModel(cheatModel)
    {}

    void OpenServerCheats();
    void OpenPerformancePanel();
    /// Reloads, and has the boot ask for the server before it logs in.
    void OpenServerSelection();
    void OpenUiTestScene();
    void OpenQuarterPreview();

private:
    void AddActions() override;
    void AddViewActions();
    void OpenView(const AssetReferenceUiDefinition& view, const Core::UiLayerDefinition& layer);

    Engine::Container& _context;
    Core::IUiService& _uiService;
    CheatModel& _cheatModel;
    /// The views on screen, each with the layer it was first opened on.
    std::map<const Core::IUiDefinition*, const Core::UiLayerDefinition*> _shown;
};

} // namespace Zavrinto::Game
