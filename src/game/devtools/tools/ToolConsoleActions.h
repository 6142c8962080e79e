#pragma once

#include "game/devtools/console/ConsoleActionGroup.h"

namespace Zavrinto::Game {

struct UiTestInfo;
class UiTestService;

/// In a tool scene: the way back to the game.
class ToolConsoleActions : public ConsoleActionGroup {
public:
    void BackToTheGame();

protected:
    void AddActions() override;
};

/// In the UI test scene: one action per view, which shows that view in place of the tested one.
class UiTestConsoleActions final : public ToolConsoleActions {
public:
    static constexpr char TestPrefix[] = "UI test: ";

    UiTestConsoleActions(UiTestInfo& uiTestInfo, UiTestService& uiTestService)
        : _uiTestInfo(uiTestInfo), _uiTestService(uiTestService)
    {}

    /// Chooses the view by name, with its sample record; false for a view that does not exist.
    bool Choose(const std::string& viewName);

private:
    void AddActions() override;

    UiTestInfo& _uiTestInfo;
    UiTestService& _uiTestService;
};

} // namespace Zavrinto::Game
