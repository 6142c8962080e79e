/*
 * Shows one parameter either as a text field or as a dropdown, hides the other control, and writes
 * the developer's changes into the row's map.
 */
#include "game/features/cheats/view/ServerCheatParam.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/InputField.h"

namespace Zavrinto::Game {

void ServerCheatParam::Init(const CheatParam& cheatParam, CheatParameters& parameters)
{
    Name->SetText(cheatParam.Id);
    Object().SetName(cheatParam.Id);
    const std::string id = cheatParam.Id;
    if (cheatParam.PossibleValues.empty()) {
        Dropdown->Object().SetActive(false);
        // Set before the listener is added, so the default itself does not enter the map.
        Input->SetText(cheatParam.DefaultValue);
        Input->OnValueChanged.Add(this,
                                  [this, id, &parameters](const std::string&) { parameters[id] = Input->GetText(); });
        return;
    }

    Input->Object().SetActive(false);
    const std::vector<std::string> values = cheatParam.PossibleValues;
    Dropdown->SetOptions(values);
    const auto found = std::ranges::find(values, cheatParam.DefaultValue);
    // With values a, b, c and default b this selects index 1; a default outside the list leaves
    // the dropdown's selection alone.
    if (found != values.end())
        Dropdown->SetValueWithoutNotify(static_cast<int>(found - values.begin()));
    Dropdown->OnValueChanged.Add(this, [id, values, &parameters](int index) {
        if (index >= 0 && index < std::ssize(values))
            parameters[id] = values[index];
    });
}

} // namespace Zavrinto::Game
