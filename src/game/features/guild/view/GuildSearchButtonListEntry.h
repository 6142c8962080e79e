#pragma once

#include "engine/scene/Component.h"
#include "game/features/guild/GuildVO.h"

namespace Engine {
class Image;
class Sprite;
class Text;
} // namespace Engine

namespace Zavrinto::Core {
class IUiService;
}

namespace Zavrinto::Game {

class DefaultButton;
class IGuildService;

/// One guild of the search list. Tapping it opens the guild's details.
class GuildSearchButtonListEntry final : public Engine::Component {
public:
    Engine::Handle<DefaultButton> guildSelectionButton;
    Engine::Handle<Engine::Text> nameText;
    Engine::Handle<Engine::Text> descriptionText;
    Engine::Handle<Engine::Text> membersText;
    Engine::Handle<Engine::Image> locale;
    /// Marks the player's own guild.
    Engine::Handle<Engine::SceneObject> homeSticker;
    /// Marks a guild whose members are about as far as the player.
    Engine::Handle<Engine::SceneObject> xpSticker;

    void Init(GuildPtr guild, std::shared_ptr<const Engine::Sprite> flag, bool isOwnGuild);

    /// Whether a player of `playerLevel` is within `closeRange` of the guild's average level, whole levels only.
    static bool IsCloseInLevel(float averageLevel, int playerLevel, int closeRange);

private:
    void OnEnable() override;
    void OnDisable() override;
    void RefreshLevelMarker();
    void OnSelected();

    Engine::Inject<Core::IUiService> _uiService;
    Engine::Inject<IGuildService> _guildService;
    GuildPtr _guild;
};

} // namespace Zavrinto::Game
