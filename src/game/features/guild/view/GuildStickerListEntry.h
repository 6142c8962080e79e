#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace Engine {
class Text;
class Toggle;
} // namespace Engine

namespace Zavrinto::Game {

class DefaultButton;

/// One sticker that a guild may carry, as a toggle. Its listeners exist only while it is active, so a pooled row
/// reports nothing to the screen that used it before.
class GuildStickerListEntry final : public Engine::Component {
public:
    Engine::Handle<Engine::Text> activeStickerText;
    Engine::Handle<Engine::Text> inactiveStickerText;
    Engine::Handle<Engine::Toggle> stickerToggle;
    Engine::Handle<DefaultButton> stickerButton;

    /// `changed` hears every later change of the toggle, with its new state.
    void Init(const std::string& stickerName, Engine::Callback<bool> changed, bool editMode, bool on);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStickerButtonClicked();
    void OnToggleChanged(bool on);
    /// A sticker that cannot be changed is shown as chosen.
    void ShowState(bool on);

    Engine::Callback<bool> _changed;
    bool _editMode = false;
};

} // namespace Zavrinto::Game
