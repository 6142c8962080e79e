#pragma once

#include "engine/scene/Template.h"
#include "game/features/guild/GuildMessages.h"
#include "game/features/guild/GuildUiData.h"
#include "game/integration/ui/UiPresenterKestro.h"

namespace Engine {
class InputField;
class ScrollView;
} // namespace Engine

namespace Zavrinto::Core {
class UiPool;
}

namespace Zavrinto::Game {

class ActivatableButton;
class IAuthorizationService;
class IGuildService;

/// The player's guild's wall of notices, the newest at the bottom. Only a role that manages notices writes and
/// removes them; a new notice shows once the wall has been fetched again.
class GuildMessagesPopupPresenter final : public UiPresenterKestro<GuildMessagesUiData> {
public:
    /// A GuildMessageListEntry.
    Engine::Template listEntryTemplate;
    Engine::Handle<Engine::SceneObject> messagesContentRoot;
    Engine::Handle<Engine::InputField> messageInput;
    Engine::Handle<Engine::ScrollView> scrollView;
    Engine::Handle<ActivatableButton> sendButton;

private:
    void OnLoaded() override;
    void OnOpening() override;
    void OnSetInitialData() override;
    void OnClosed() override;

    void OnGuildUpdated(const GuildMessages::GuildUpdatedMessage& message);
    void OnWallUpdated(const GuildMessages::GuildMessagesUpdatedMessage& message);
    void OnSend();

    Engine::Inject<Core::UiPool> _uiPool;
    Engine::Inject<IGuildService> _guildService;
    Engine::Inject<IAuthorizationService> _authorization;
    bool _hasMessagesRole = false;
    GuildPtr _guildVO;
};

} // namespace Zavrinto::Game
