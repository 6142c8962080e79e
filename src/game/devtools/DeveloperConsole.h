#pragma once

#include "game/devtools/console/ConsoleActionGroup.h"

namespace Engine {
class Container;
}
namespace Zavrinto::Core {
class IUiService;
}

namespace Zavrinto::Game {

class CheatModel;

/// The console's way to the developer tools, and to every view of the game, also those that nothing in the game
/// opens. A view opens with the sample record registered for it in UiTestData, or with none.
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

    Engine::Container& _context;
    Core::IUiService& _uiService;
    CheatModel& _cheatModel;
};

} // namespace Zavrinto::Game
