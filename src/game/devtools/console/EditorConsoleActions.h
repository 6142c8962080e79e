#pragma once

#include "game/devtools/console/ConsoleActionGroup.h"

namespace Zavrinto::Core {
class IUiService;
}

namespace Zavrinto::Game {

/// Drops the loaded dialogs, so that each is built afresh from its template when next opened.
class EditorConsoleActions final : public ConsoleActionGroup {
public:
    explicit EditorConsoleActions(Core::IUiService& uiService) : _uiService(uiService) {}

    void ReloadPopupTemplates();

private:
    void AddActions() override;

    Core::IUiService& _uiService;
};

} // namespace Zavrinto::Game
