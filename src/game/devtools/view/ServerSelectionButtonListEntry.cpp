/*
 * Turns taps on list rows into calls of a callback that the creator of the row supplies. Awake
 * connects the controls to the handlers, and an Init method then stores the callback and fills in
 * the texts. A server row passes itself to the callback, while a player row passes nothing, so its
 * callback must already know the level or preset.
 */
#include "game/devtools/view/ServerSelectionButtonListEntry.h"

#include "engine/core/Strings.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Toggle.h"

namespace Zavrinto::Game {

void ServerSelectionButtonListEntry::Awake()
{
    ServerButton->OnClick.Clear();
    ServerButton->OnClick.Add(this, &ServerSelectionButtonListEntry::OnServerButtonClicked);
}

void ServerSelectionButtonListEntry::Init(const ServerInfo& serverInfo,
                                          Engine::Callback<ServerSelectionButtonListEntry&> onSelectedAction)
{
    _onSelectedAction = std::move(onSelectedAction);
    Object().SetName(serverInfo.ServerName);
    ServerData = serverInfo;
    ServerUrlText->SetText(serverInfo.MasterUrl);
    ServerNameText->SetText(serverInfo.ServerName);
}

void ServerSelectionButtonListEntry::OnServerButtonClicked()
{
    // Runs a copy, because the callback may close the dialog or initialise this row again; the
    // callable then stays alive until it returns.
    const auto onSelected = _onSelectedAction;
    onSelected(*this);
}

void PlayerSelectionButtonListEntry::Awake()
{
    SelectionButton->OnClick.Clear();
    SelectionButton->OnClick.Add(this, &PlayerSelectionButtonListEntry::OnSelectionButtonClicked);
    SelectionToggle->OnValueChanged.Clear();
    SelectionToggle->OnValueChanged.Add(this, &PlayerSelectionButtonListEntry::OnSelectionToggleChanged);
}

void PlayerSelectionButtonListEntry::InitByLevel(int level, Engine::Callback<> onSelectedAction)
{
    _onSelectedAction = std::move(onSelectedAction);
    const std::string name = "Lvl-" + std::to_string(level);
    Object().SetName(name);
    SelectionNameText->SetText(name);
}

void PlayerSelectionButtonListEntry::InitByPreset(const std::string& preset, Engine::Callback<> onSelectedAction)
{
    _onSelectedAction = std::move(onSelectedAction);
    // The object keeps the full preset text, since the popup reads this name back as the chosen
    // preset. Just the label is shortened: "playerPreset.abc" shows as "abc".
    Object().SetName(preset);
    SelectionNameText->SetText(Engine::Strings::ReplaceAll(preset, "playerPreset.", ""));
}

void PlayerSelectionButtonListEntry::OnSelectionButtonClicked()
{
    // Switching the toggle on can already run the callback through OnValueChanged. The direct call
    // below covers a toggle that was on before, so the callback must tolerate running twice.
    SelectionToggle->SetIsOn(true);
    const auto onSelected = _onSelectedAction;
    onSelected();
}

void PlayerSelectionButtonListEntry::OnSelectionToggleChanged(bool)
{
    const auto onSelected = _onSelectedAction;
    onSelected();
}

} // namespace Zavrinto::Game
