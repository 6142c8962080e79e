#pragma once

#include "engine/scene/Component.h"

#include <memory>
#include <vector>

namespace Engine {
class Button;
class Dropdown;
class Text;
class Toggle;
} // namespace Engine

namespace Zavrinto::Game {

class QuarterPreviewTargetImage;
struct QuarterDefinition;

/// A quarter as the design files describe it.
struct JsonQuarterDefinition {
    std::string id;
    std::string assetId;
    int width = 0;
    int height = 0;
};

struct JsonUpgradeLevel {
    std::string upgradedEntity;
    int level = 0;
};

/// Shows the built, unlocked and locked looks of any quarter at any level, from the design files. Where the server's
/// files are not beside the working folder, it reads the game's own balance tables.
class QuarterPreviewsGameTool final : public Engine::Component {
public:
    static constexpr char BalanceQuarters[] = "balance/quarters";
    /// The quarters of the balance tables have no size of their own.
    static constexpr int BalanceQuarterSize = 3;

    std::string quarterDefinitionPath = "../backend/game/src/main/resources/gd/quarters.json";
    std::string quarterUpgradeDefinitionPath = "../backend/game/src/main/resources/gd/linearUpgradeLevels.json";
    Engine::Handle<QuarterPreviewTargetImage> previewTargetImage1;
    Engine::Handle<QuarterPreviewTargetImage> previewTargetImage2;
    Engine::Handle<QuarterPreviewTargetImage> previewTargetImage3;
    Engine::Handle<Engine::Dropdown> quarterDropDown;
    Engine::Handle<Engine::Text> levelName;
    Engine::Handle<Engine::Button> nextLevelButton;
    Engine::Handle<Engine::Button> previousLevelButton;
    Engine::Handle<Engine::Button> nextQuarterButton;
    Engine::Handle<Engine::Button> previousQuarterButton;
    Engine::Handle<Engine::Button> refreshButton;
    Engine::Handle<Engine::Toggle> autoUpdateToggle;

    /// Sorted by id. Empty when no file could be read.
    static std::vector<JsonQuarterDefinition> ParseQuarters(std::string_view text, bool fromBalance);
    static std::vector<JsonUpgradeLevel> ParseUpgradeLevels(std::string_view text);

    void OnDropDownSelectionChanged(int index);
    void SelectNextLevel();
    void SelectPreviousLevel();
    void SelectNextQuarter();
    void SelectPreviousQuarter();
    void Refresh();

    QuarterPreviewsGameTool();
    ~QuarterPreviewsGameTool() override;

    int CurrentLevel() const { return _currentLevel; }
    /// The shown quarter's id; empty without quarters.
    std::string CurrentQuarterId() const;

private:
    void Start() override;
    void Update() override;
    void SetQuarter();
    int WrappedQuarterIndex() const;
    bool ReadFiles();

    int _currentLevel = 1;
    int _currentQuarterId = 0;
    std::vector<JsonQuarterDefinition> _quarterDefinitions;
    std::vector<JsonUpgradeLevel> _jsonUpgradeDefinitions;
    /// Shown now; kept alive while its previews refer to it.
    std::vector<std::unique_ptr<QuarterDefinition>> _shownDefinitions;
    bool _initialized = false;
};

} // namespace Zavrinto::Game
