#pragma once

#include "engine/scene/Component.h"
#include "game/features/guild/GuildVO.h"

namespace Engine {
class Text;
}

namespace Zavrinto::Game {

class DefaultButton;
class IGuildService;

/// One notice of a guild's wall. Only the newest can be removed, which is what the server removes.
class GuildMessageListEntry final : public Engine::Component {
public:
    Engine::Handle<Engine::Text> messageText;
    Engine::Handle<Engine::Text> sentDateText;
    Engine::Handle<DefaultButton> removeMessageButton;

    void Init(const GuildMessageVO& message, bool canBeDeleted);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnRemove();

    Engine::Inject<IGuildService> _guildService;
};

} // namespace Zavrinto::Game
