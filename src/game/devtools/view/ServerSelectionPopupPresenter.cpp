/*
 * Runs the dialog that picks a server and, for a new player, a starting level or a preset.
 * OnLoaded builds the level and preset rows and connects the toggles, and OnSetInitialData fills
 * in the servers from the dialog's data. The toggle handlers and row callbacks all write the same
 * two optional fields, and setting one clears the other. A tap on a server publishes these fields
 * with the address, passes on whether to remember it, and closes the dialog.
 */
#include "game/devtools/view/ServerSelectionPopupPresenter.h"

#include "engine/core/Exceptions.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/controls/ToggleGroup.h"
#include "game/devtools/ApplicationDebugService.h"
#include "game/devtools/ServerSelectionResultMessage.h"
#include "game/devtools/view/ServerSelectionButtonListEntry.h"
#include "game/integration/single_sign_on/ISingleSignOnServiceHandler.h"
#include "zavcore/message_hub/IMessageHubService.h"
#include "zavcore/portal/IPortalService.h"

namespace Zavrinto::Game {

using namespace Engine;

void ServerSelectionPopupPresenter::OnLoaded()
{
    _presets.assign(std::begin(PlayerPresetConstants::All), std::end(PlayerPresetConstants::All));

    _levelSelectionList.clear();
    // Levels start at 1 while the list starts at 0, and UpdateToggles relies on this order: the
    // row at index 4 stands for level 5.
    for (int level = 1; level <= MaxStartupPlayerLevel; ++level) {
        auto& entry = Require(PlayerSelectionButtonListEntryTemplate.Instantiate(PlayerLevelToggleGroup->Object())
                                  .GetComponent<PlayerSelectionButtonListEntry>(),
                              "The level entry");
        entry.SelectionToggle->SetGroup(PlayerLevelToggleGroup.Get());
        entry.InitByLevel(level, {this, [this, level] {
                                      // Clears the other group before storing the level, because
                                      // rows that go off can run their own callbacks, which write
                                      // the same two fields. Stored last, this choice is the one
                                      // that remains.
                                      PlayerPresetsToggleGroup->SetAllTogglesOff(true);
                                      _selectedPlayerLevel = level;
                                      _selectedPlayerPreset.reset();
                                  }});
        _levelSelectionList.emplace_back(&entry);
    }

    _presetSelectionList.clear();
    for (const std::string& preset : _presets) {
        auto& entry = Require(PlayerSelectionButtonListEntryTemplate.Instantiate(PlayerPresetsToggleGroup->Object())
                                  .GetComponent<PlayerSelectionButtonListEntry>(),
                              "The preset entry");
        entry.SelectionToggle->SetGroup(PlayerPresetsToggleGroup.Get());
        entry.SelectionToggle->SetIsOn(false);
        entry.InitByPreset(preset, {this, [this, preset] {
                                        PlayerLevelToggleGroup->SetAllTogglesOff(true);
                                        _selectedPlayerLevel.reset();
                                        _selectedPlayerPreset = preset;
                                    }});
        _presetSelectionList.emplace_back(&entry);
    }

    PlayerLevelScrollView->SetActive(false);
    PlayerPresetsScrollView->SetActive(false);
    UsePresetsToggle->Object().SetActive(false);
    SkipTutorialToggle->Object().SetActive(false);

    CreateNewUserToggle->OnValueChanged.Add(this, &ServerSelectionPopupPresenter::OnCreateNewUserToggleChanged);
    UsePresetsToggle->OnValueChanged.Add(this, &ServerSelectionPopupPresenter::OnUsePresetsToggleChanged);
    DisableSsoToggle->OnValueChanged.Add(this, &ServerSelectionPopupPresenter::OnDisableSsoToggleChanged);
}

void ServerSelectionPopupPresenter::OnSetInitialData()
{
    for (SceneObject* child : ServersContent->Children())
        child->Destroy();
    for (const ServerInfo& server : UiData().ServerData) {
        auto& entry =
            Require(ServerListEntryTemplate.Instantiate(*ServersContent).GetComponent<ServerSelectionButtonListEntry>(),
                    "The server entry");
        entry.Init(server, {this, [this](ServerSelectionButtonListEntry& chosen) {
                                // Reads the server from the row, which holds its own copy, so the
                                // callback keeps no reference to the loop variable.
                                OnServerButtonClicked(chosen.ServerData);
                            }});
    }

    _singleSignOnServiceHandler->SetSsoLoginDisabledState(true);
    // Set without notifying, so that showing the handler's state does not run
    // OnDisableSsoToggleChanged and write the same state back.
    DisableSsoToggle->SetIsOnWithoutNotify(_singleSignOnServiceHandler->DisableSso());
}

void ServerSelectionPopupPresenter::OnCreateNewUserToggleChanged(bool value)
{
    SkipTutorialToggle->Object().SetActive(value);
    UsePresetsToggle->Object().SetActive(value);
    // If presets were on, this can run OnUsePresetsToggleChanged, which sets both scroll views; if
    // they were off, it may run nothing. The lines below therefore set the views themselves in
    // either case.
    UsePresetsToggle->SetIsOn(false);
    PlayerPresetsScrollView->SetActive(false);
    // A new player starts at a level of this list, or from a preset of the other one.
    PlayerLevelScrollView->SetActive(value);
    if (value) {
        UpdateToggles(false);
    } else {
        _selectedPlayerPreset.reset();
        _selectedPlayerLevel.reset();
    }
}

void ServerSelectionPopupPresenter::OnUsePresetsToggleChanged(bool value)
{
    PlayerPresetsScrollView->SetActive(value);
    // With presets switched off, the level list comes back just for a new user; otherwise it would
    // appear while its parent choice is off.
    PlayerLevelScrollView->SetActive(!value && CreateNewUserToggle->IsOn());
    UpdateToggles(value);
}

// Brings the stored choice in line with the visible list after a switch. It drops the value of the
// other kind, then takes the first row whose toggle is on.
void ServerSelectionPopupPresenter::UpdateToggles(bool usePresets)
{
    if (usePresets) {
        _selectedPlayerLevel.reset();
        for (const auto& entry : _presetSelectionList) {
            if (entry && entry->SelectionToggle->IsOn()) {
                _selectedPlayerPreset = entry->Object().Name();
                break;
            }
        }
        return;
    }
    _selectedPlayerPreset.reset();
    for (std::size_t index = 0; index < _levelSelectionList.size(); ++index) {
        if (_levelSelectionList[index] && _levelSelectionList[index]->SelectionToggle->IsOn()) {
            _selectedPlayerLevel = static_cast<int>(index) + 1;
            break;
        }
    }
}

void ServerSelectionPopupPresenter::OnDisableSsoToggleChanged(bool value)
{
    _singleSignOnServiceHandler->SetSsoLoginDisabledState(value);
}

void ServerSelectionPopupPresenter::OnServerButtonClicked(const ServerInfo& server)
{
    // The old account and preferences go before the message is published, so that whoever receives
    // it does not find them still in place.
    if (CreateNewUserToggle->IsOn()) {
        Preferences::DeleteAll();
        _portalService->DeleteCredentials(server.MasterUrl);
    } else {
        // Hiding this toggle does not switch it off. Ticking new user and skip tutorial, then
        // unticking new user, would otherwise still publish a skipped tutorial.
        SkipTutorialToggle->SetIsOn(false);
    }
    PublishServerSelection(server.MasterUrl);
    // An unticked toggle passes an empty optional instead of leaving out the call, so the service
    // hears of both answers.
    _applicationDebugService->SetSavedServerURL(RememberServerUrlToggle->IsOn() ? std::optional(server.MasterUrl)
                                                                                : std::nullopt);
    // Comes last because the server reference points into the tapped row, which may not outlive
    // the dialog.
    Close();
}

void ServerSelectionPopupPresenter::PublishServerSelection(const std::string& url)
{
    _messageHubService->Publish(ServerSelectionResultMessage{
        .MasterUrl = url,
        .ResetGame = false,
        .SkipTutorial = SkipTutorialToggle->IsOn(),
        .InitialPlayerLevel = _selectedPlayerLevel,
        .PlayerPreset = _selectedPlayerPreset,
    });
}

} // namespace Zavrinto::Game
