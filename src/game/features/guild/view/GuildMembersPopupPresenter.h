#pragma once

#include "engine/scene/Template.h"
#include "game/features/guild/GuildMessages.h"
#include "game/features/guild/GuildUiData.h"
#include "game/integration/ui/UiPresenterKestro.h"

namespace Engine {
class Text;
}

namespace Zavrinto::Core {
class UiPool;
}

namespace Zavrinto::Game {

class IGuildService;

/// The members of a guild, or the applications to the player's own, each row with what the player may do about it.
/// Rows keep the order of the server's answer.
class GuildMembersPopupPresenter final : public UiPresenterKestro<GuildMembersUiData> {
public:
    /// A GuildMemberListEntry.
    Engine::Template listEntryTemplate;
    Engine::Handle<Engine::SceneObject> membersContentRoot;
    Engine::Handle<Engine::Text> titleText;

private:
    void OnLoaded() override;
    void OnOpening() override;
    void OnSetInitialData() override;
    void OnClosed() override;

    void RequestList();
    void OnGuildUpdated(const GuildMessages::GuildUpdatedMessage& message);
    void OnListUpdated(const GuildPtr& guild);
    void OnRoleUpdated();
    void Rebuild();
    void OnRowClosed();

    Engine::Inject<Core::UiPool> _uiPool;
    Engine::Inject<IGuildService> _guildService;
    GuildPtr _guildVO;
    const GuildConfigurationDefinition* _configurationDefinition = nullptr;
};

} // namespace Zavrinto::Game
