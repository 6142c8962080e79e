#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "game/features/guild/GuildVO.h"

namespace Engine {
class Text;
}

namespace Zavrinto::Core {
class IPortalService;
}

namespace Zavrinto::Game {

class DefaultButton;
class IAuthorizationService;
class IGuildService;

/// A member of a guild, with what the player's role lets them do to that member, or an application to the player's
/// guild. Its buttons listen only while it is active.
class GuildMemberListEntry final : public Engine::Component {
public:
    Engine::Handle<Engine::Text> nameText;
    Engine::Handle<Engine::Text> roleText;
    Engine::Handle<DefaultButton> kickButton;
    Engine::Handle<DefaultButton> promoteButton;
    Engine::Handle<DefaultButton> demoteButton;
    Engine::Handle<DefaultButton> acceptButton;
    Engine::Handle<DefaultButton> rejectButton;
    Engine::Handle<DefaultButton> leaveButton;
    Engine::Handle<Engine::SceneObject> playerActions;
    Engine::Handle<Engine::SceneObject> memberActions;
    Engine::Handle<Engine::SceneObject> applicationActions;

    /// `role` is null for an application. `closed` runs after the player has left the guild from this row.
    void Init(const GuildVO& guild, const GuildConfigurationDefinition* configuration, const RoleDefinition* role,
              int playerId, const std::string& name, bool isMember, bool applications, Engine::Callback<> closed);

private:
    void OnEnable() override;
    void OnDisable() override;

    void OnLeave();
    void OnKick();
    void OnPromote();
    void OnDemote();
    void OnAccept();
    void OnReject();

    Engine::Inject<Core::IPortalService> _portalService;
    Engine::Inject<IGuildService> _guildService;
    Engine::Inject<IAuthorizationService> _authorization;
    int _playerId = 0;
    Engine::Callback<> _closed;
    const RoleDefinition* _role = nullptr;
};

} // namespace Zavrinto::Game
