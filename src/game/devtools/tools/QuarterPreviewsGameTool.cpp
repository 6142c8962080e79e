/*
 * Reads quarter definitions from JSON and shows one of them in up to three preview images, each in
 * a different state. Start loads and sorts the list, fills the dropdown in the same order and
 * connects the controls. Each control changes the current level or quarter, or neither, and then
 * goes through SetQuarter, which rebuilds the previews from those two values. With auto update on,
 * Update does the same each frame.
 */
#include "game/devtools/tools/QuarterPreviewsGameTool.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/Toggle.h"
#include "game/design/definitions/QuarterDefinition.h"
#include "game/world/previews/ObjectPreviewTargetImage.h"

#include <nlohmann/json.hpp>

namespace Zavrinto::Game {

using Json = nlohmann::ordered_json;

// Constructor and destructor are defined here because the header only declares QuarterDefinition,
// and destroying the unique_ptr members needs the complete type.
QuarterPreviewsGameTool::QuarterPreviewsGameTool() = default;
QuarterPreviewsGameTool::~QuarterPreviewsGameTool() = default;

std::vector<JsonQuarterDefinition> QuarterPreviewsGameTool::ParseQuarters(std::string_view text, bool fromBalance)
{
    std::vector<JsonQuarterDefinition> quarters;
    try {
        const Json json = Json::parse(text);
        for (const Json& quarter : json.at("quarters")) {
            // Used only where an entry has no size: a missing width becomes 3 from the balance
            // tables and 0 from the design file, while a width that is present wins in both cases.
            const int fallbackSize = fromBalance ? BalanceQuarterSize : 0;
            quarters.push_back({.id = quarter.at("id"),
                                .assetId = quarter.value("assetId", std::string()),
                                .width = quarter.value("width", fallbackSize),
                                .height = quarter.value("height", fallbackSize)});
        }
    } catch (const Json::exception& error) {
        Engine::Log::Error(std::string("The quarters cannot be read: ") + error.what());
        // One unreadable entry, such as one without an id, discards the whole list, so callers get
        // all the quarters or none.
        quarters.clear();
    }
    // The position after this sort is the index that the dropdown and _currentQuarterId use.
    // Entries with equal ids keep their order from the file.
    std::ranges::stable_sort(quarters, {}, &JsonQuarterDefinition::id);
    return quarters;
}

std::vector<JsonUpgradeLevel> QuarterPreviewsGameTool::ParseUpgradeLevels(std::string_view text)
{
    std::vector<JsonUpgradeLevel> levels;
    try {
        const Json json = Json::parse(text);
        for (const Json& level : json.at("linearUpgradeLevels"))
            levels.push_back({.upgradedEntity = level.at("upgradedEntity"), .level = level.at("level")});
    } catch (const Json::exception& error) {
        Engine::Log::Error(std::string("The upgrade levels cannot be read: ") + error.what());
        // As with the quarters, an error partway through leaves no levels at all.
        levels.clear();
    }
    return levels;
}

bool QuarterPreviewsGameTool::ReadFiles()
{
    // The balance tables are the choice where the design file cannot be read; the upgrade levels
    // are read only along with that file.
    if (const auto quarters = Engine::Files::Read(quarterDefinitionPath)) {
        _quarterDefinitions = ParseQuarters(*quarters, false);
        if (const auto upgrades = Engine::Files::Read(quarterUpgradeDefinitionPath))
            _jsonUpgradeDefinitions = ParseUpgradeLevels(*upgrades);
    } else if (const auto balance = Engine::Resources::LoadText(BalanceQuarters)) {
        _quarterDefinitions = ParseQuarters(*balance, true);
    }
    if (_quarterDefinitions.empty()) {
        Engine::Log::Error("The quarter preview tool found no quarters in " + quarterDefinitionPath + " nor in data/" +
                           BalanceQuarters + ".");
        return false;
    }
    return true;
}

void QuarterPreviewsGameTool::Start()
{
    // Without quarters no control is connected and _initialized stays false, which also keeps
    // Update idle.
    if (!ReadFiles())
        return;

    quarterDropDown->OnValueChanged.Add(this, &QuarterPreviewsGameTool::OnDropDownSelectionChanged);
    nextLevelButton->OnClick.Add(this, &QuarterPreviewsGameTool::SelectNextLevel);
    previousLevelButton->OnClick.Add(this, &QuarterPreviewsGameTool::SelectPreviousLevel);
    nextQuarterButton->OnClick.Add(this, &QuarterPreviewsGameTool::SelectNextQuarter);
    previousQuarterButton->OnClick.Add(this, &QuarterPreviewsGameTool::SelectPreviousQuarter);
    refreshButton->OnClick.Add(this, &QuarterPreviewsGameTool::Refresh);
    // Built in the order of _quarterDefinitions, so an index from the dropdown can serve directly
    // as the current quarter.
    std::vector<std::string> ids;
    for (const JsonQuarterDefinition& quarter : _quarterDefinitions)
        ids.push_back(quarter.id);
    quarterDropDown->SetOptions(std::move(ids));
    // Assets are ready from the first frame, so there is nothing to wait for.
    SetQuarter();
    _initialized = true;
}

void QuarterPreviewsGameTool::Update()
{
    if (_initialized && autoUpdateToggle && autoUpdateToggle->IsOn())
        SetQuarter();
}

int QuarterPreviewsGameTool::WrappedQuarterIndex() const
{
    const int count = static_cast<int>(_quarterDefinitions.size());
    // The quarter counter may run past either end, and the remainder of a negative number is not
    // positive in C++, hence the added count. With 5 quarters, -1 gives -1 + 5 = 4, the last one,
    // and 7 gives 2. The check for zero avoids a division by zero.
    return count == 0 ? 0 : ((_currentQuarterId % count) + count) % count;
}

std::string QuarterPreviewsGameTool::CurrentQuarterId() const
{
    return _quarterDefinitions.empty() ? std::string() : _quarterDefinitions[WrappedQuarterIndex()].id;
}

void QuarterPreviewsGameTool::SetQuarter()
{
    if (_quarterDefinitions.empty())
        return;
    const JsonQuarterDefinition& entry = _quarterDefinitions[WrappedQuarterIndex()];
    // A new definition is made for each showing, so the one that the images still refer to is not
    // changed under them.
    auto definition = std::make_unique<QuarterDefinition>();
    definition->DefinitionId = entry.id;
    definition->SetAssetId(entry.assetId);
    definition->Width = entry.width;
    definition->Height = entry.height;

    const bool autoUpdate = autoUpdateToggle && autoUpdateToggle->IsOn();
    const std::pair<QuarterPreviewTargetImage*, QuarterPreviewState> images[] = {
        {previewTargetImage1.Get(), QuarterPreviewState::Built},
        {previewTargetImage2.Get(), QuarterPreviewState::Unlocked},
        {previewTargetImage3.Get(), QuarterPreviewState::Locked},
    };
    for (const auto& [image, look] : images) {
        if (!image)
            continue;
        // Auto update sets the images up again each frame, so a fade would keep starting over; it
        // is turned off for that time.
        image->SetFadeInEnabled(!autoUpdate);
        image->ReleaseRendererInstance(false);
        image->InitializeWithQuarterData(*definition, _currentLevel, look);
    }
    levelName->SetText(std::to_string(_currentLevel));

    // The images hold on to the definition; the one before can go.
    _shownDefinitions.push_back(std::move(definition));
    // Runs after the loop has passed the new definition to the images, and leaves only that newest
    // one in the list.
    if (_shownDefinitions.size() > 1)
        _shownDefinitions.erase(_shownDefinitions.begin(), _shownDefinitions.end() - 1);
}

void QuarterPreviewsGameTool::OnDropDownSelectionChanged(int index)
{
    // A newly chosen quarter starts at level 1 again, here and in the next and previous buttons.
    _currentLevel = 1;
    _currentQuarterId = index;
    SetQuarter();
}

void QuarterPreviewsGameTool::SelectNextLevel()
{
    ++_currentLevel;
    SetQuarter();
}

void QuarterPreviewsGameTool::SelectPreviousLevel()
{
    --_currentLevel;
    SetQuarter();
}

void QuarterPreviewsGameTool::SelectNextQuarter()
{
    _currentLevel = 1;
    ++_currentQuarterId;
    SetQuarter();
    // Setting the value without notice keeps OnDropDownSelectionChanged from running and building
    // the previews a second time. The wrapped index is needed because the counter itself is not
    // reset: after the last of 5 quarters it is 5, and the dropdown shows 0.
    quarterDropDown->SetValueWithoutNotify(WrappedQuarterIndex());
}

void QuarterPreviewsGameTool::SelectPreviousQuarter()
{
    _currentLevel = 1;
    --_currentQuarterId;
    SetQuarter();
    quarterDropDown->SetValueWithoutNotify(WrappedQuarterIndex());
}

void QuarterPreviewsGameTool::Refresh()
{
    // Rebuilds from the definitions already in memory; the files are not read again.
    SetQuarter();
}

} // namespace Zavrinto::Game
