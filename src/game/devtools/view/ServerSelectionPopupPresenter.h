#pragma once

#include "engine/container/Inject.h"
#include "engine/scene/Template.h"
#include "game/devtools/ServerSelectionUiData.h"
#include "zavcore/ui/UiPresenter.h"

#include <optional>

namespace Engine {
class Toggle;
class ToggleGroup;
} // namespace Engine
namespace Zavrinto::Core {
class IMessageHubService;
class IPortalService;
} // namespace Zavrinto::Core

namespace Zavrinto::Game {

class ApplicationDebugService;
class ISingleSignOnServiceHandler;
class PlayerSelectionButtonListEntry;
class ServerSelectionButtonListEntry;

/// Before the login: which master server to talk to, and with what kind of player to start. A tap on a server
/// announces the choice as a ServerSelectionResultMessage and closes the dialog; the boot that opened it goes on there.
/// With a new user, the tap first deletes every stored preference and that server's stored account, so it must not
/// be open while a session runs.
class ServerSelectionPopupPresenter final : public Core::TypedUiPresenter<ServerSelectionUiData> {
public:
    Engine::Template ServerListEntryTemplate;
    Engine::Template PlayerSelectionButtonListEntryTemplate;
    Engine::Handle<Engine::SceneObject> ServersContent;
    Engine::Handle<Engine::Toggle> RememberServerUrlToggle;
    Engine::Handle<Engine::Toggle> CreateNewUserToggle;
    Engine::Handle<Engine::Toggle> UsePresetsToggle;
    Engine::Handle<Engine::Toggle> DisableSsoToggle;
    Engine::Handle<Engine::Toggle> SkipTutorialToggle;
    int MaxStartupPlayerLevel = 10;
    Engine::Handle<Engine::SceneObject> PlayerLevelScrollView;
    Engine::Handle<Engine::ToggleGroup> PlayerLevelToggleGroup;
    Engine::Handle<Engine::SceneObject> PlayerPresetsScrollView;
    Engine::Handle<Engine::ToggleGroup> PlayerPresetsToggleGroup;

    void OnCreateNewUserToggleChanged(bool value);
    void OnUsePresetsToggleChanged(bool value);
    void OnDisableSsoToggleChanged(bool value);
    void OnServerButtonClicked(const ServerInfo& server);

    std::optional<int> SelectedPlayerLevel() const { return _selectedPlayerLevel; }
    const std::optional<std::string>& SelectedPlayerPreset() const { return _selectedPlayerPreset; }

private:
    void OnLoaded() override;
    void OnSetInitialData() override;
    void UpdateToggles(bool usePresets);
    void PublishServerSelection(const std::string& url);

    Engine::Inject<Core::IMessageHubService> _messageHubService;
    Engine::Inject<ISingleSignOnServiceHandler> _singleSignOnServiceHandler;
    Engine::Inject<Core::IPortalService> _portalService;
    Engine::Inject<ApplicationDebugService> _applicationDebugService;

    std::vector<Engine::Handle<PlayerSelectionButtonListEntry>> _levelSelectionList;
    std::vector<Engine::Handle<PlayerSelectionButtonListEntry>> _presetSelectionList;
    std::vector<std::string> _presets;
    std::optional<int> _selectedPlayerLevel;
    std::optional<std::string> _selectedPlayerPreset;
};

} // namespace Zavrinto::Game
