#pragma once

#include "engine/animation/Ease.h"
#include "engine/animation/Tween.h"
#include "engine/math/Geometry.h"
#include "engine/scene/Template.h"
#include "game/integration/ui/UiPresenterKestro.h"

namespace Engine {
class InputField;
class Text;
} // namespace Engine

namespace Zavrinto::Core {
class IChatService;
class IMessageHubService;
class IUiService;
class UiPool;
} // namespace Zavrinto::Core

namespace Zavrinto::Game {

class DefaultButton;
class IGuildChatService;

/// The guild's chat, on a panel that rests slid in and slides out to be read and written; while it is out, what
/// comes in counts as read. Lines show once the server has echoed them.
/// Names and lines are the players' own words, so its texts take no markup, and each line is drawn on its own and
/// without line breaks, so that no line can pass for two. Its close button and the back key close it.
class GuildPanelPresenter final : public UiPresenterKestro<> {
public:
    /// The object that slides, from where its parent puts it to `guildSlideOutPosition` and back.
    Engine::Handle<Engine::SceneObject> guildPanelRoot;
    Engine::Handle<Engine::Text> headerText;
    /// Holds a piece of `lineTemplate` for each line, the oldest first.
    Engine::Handle<Engine::SceneObject> linesRoot;
    /// One line, shown by the Text on it or below it.
    Engine::Template lineTemplate;
    Engine::Handle<Engine::InputField> messageInputField;
    Engine::Handle<DefaultButton> sendButton;
    /// Shows while lines that the player has not seen wait behind the slid-in panel.
    Engine::Handle<Engine::SceneObject> indicator;
    Engine::Handle<DefaultButton> slideOutButton;
    Engine::Handle<DefaultButton> guildsButton;
    Engine::Vector3 guildSlideOutPosition{320, 0, 0};
    Engine::Ease easeInEffect = Engine::Ease::Linear;
    Engine::Ease easeOutEffect = Engine::Ease::Linear;
    float animationTimeIn = 0.5f;
    float animationTimeOut = 0.5f;

    bool IsSlidOut() const { return _isOpen; }

private:
    void OnLoaded() override;
    void OnOpening() override;
    void OnClosed() override;

    void RefreshButtons();
    void Redraw();
    void OnTextChanged(const std::string& text);
    void OnSendClicked();
    void Send(const std::string& text);
    void OnSlideClicked();
    void OnGuildsClicked();

    Engine::Inject<Core::IMessageHubService> _hub;
    Engine::Inject<Core::IChatService> _chatService;
    Engine::Inject<IGuildChatService> _guildChatService;
    Engine::Inject<Core::IUiService> _uiService;
    Engine::Inject<Core::UiPool> _uiPool;
    bool _isOpen = false;
    Engine::Tween _slide;
};

} // namespace Zavrinto::Game
