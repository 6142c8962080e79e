/*
 * Draws the guild chat and sends what the player types. The panel keeps no lines of its own: each
 * chat or guild message from the hub leads to Redraw, which rebuilds header and lines from the
 * chat service's current state. Send only hands the text to that service. `_isOpen` ties the slide
 * to the read state: while it is set, Redraw marks new messages as read, otherwise it lights the
 * indicator.
 */
#include "game/features/guild/view/GuildPanelPresenter.h"

#include "engine/animation/Tweens.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/InputField.h"
#include "game/features/guild/GuildMessages.h"
#include "game/features/guild/IGuildChatService.h"
#include "game/features/guild/IGuildDataProvider.h"
#include "game/integration/localization/Loca.h"
#include "game/shell/DPL.h"
#include "game/ui/registry/UiLayers.h"
#include "game/ui/registry/UiViews.h"
#include "game/ui/widgets/DefaultButton.h"
#include "zavcore/chat/IChatService.h"
#include "zavcore/localization/LocaKeys.h"
#include "zavcore/message_hub/IMessageHubService.h"
#include "zavcore/ui/IUiService.h"
#include "zavcore/ui/UiPool.h"

#include <algorithm>

namespace Zavrinto::Game {

using namespace Core;
namespace Texts = LocaKeys::Base::Guild;

namespace {

// These characters are invisible but change the direction of the text around them. U+202E, for
// instance, makes what follows run right to left, so a name holding it could scramble the rest of
// its line.
bool IsBidirectionalControl(char32_t character)
{
    return character == 0x061C || character == 0x200E || character == 0x200F ||
           (character >= 0x202A && character <= 0x202E) || (character >= 0x2066 && character <= 0x2069);
}

/// A player's words on one line: breaks and other controls become spaces, and nothing turns the text around.
std::string OneLine(std::string_view text)
{
    std::string line;
    // The loop has no step of its own because Next moves `position` past the character it returns.
    // "a", line feed, "b" comes out as "a b"; a carriage return with a line feed gives two spaces.
    for (std::size_t position = 0; position < text.size();) {
        const char32_t character = Engine::Utf8::Next(text, position);
        if (IsBidirectionalControl(character))
            continue;
        // Covers the control characters below 0x20, such as tab and line feed, then 0x7F to 0x9F,
        // and the Unicode line and paragraph separators.
        const bool breaks =
            character < 0x20 || (character >= 0x7F && character <= 0x9F) || character == 0x2028 || character == 0x2029;
        Engine::Utf8::Append(line, breaks ? U' ' : character);
    }
    return line;
}

} // namespace

void GuildPanelPresenter::OnLoaded()
{
    // The header holds guild and user names, which players choose, so it must not read them as
    // markup.
    headerText->SetRichText(false);
    slideOutButton->OnClick.Add(this, &GuildPanelPresenter::OnSlideClicked);
    sendButton->OnClick.Add(this, &GuildPanelPresenter::OnSendClicked);
    guildsButton->OnClick.Add(this, &GuildPanelPresenter::OnGuildsClicked);
    messageInputField->OnSubmit.Add(this, &GuildPanelPresenter::Send);
    messageInputField->OnValueChanged.Add(this, &GuildPanelPresenter::OnTextChanged);
    // The event covers later changes only, so the send button gets its first state from this
    // direct call.
    OnTextChanged(messageInputField->GetText());
}

void GuildPanelPresenter::OnOpening()
{
    UiPresenterKestro::OnOpening();
    RefreshButtons();
    // Joining or leaving a guild changes which buttons apply, so this message refreshes them too;
    // the chat messages below need only the redraw.
    _hub->Subscribe<GuildMessages::GuildUpdatedMessage>(this, [this] {
        RefreshButtons();
        Redraw();
    });
    _hub->Subscribe<GuildMessages::ChatMessageReceivedMessage>(this, &GuildPanelPresenter::Redraw);
    _hub->Subscribe<GuildMessages::ChatHistoryReceivedMessage>(this, &GuildPanelPresenter::Redraw);
    _hub->Subscribe<GuildMessages::ChatUserUpdatedMessage>(this, &GuildPanelPresenter::Redraw);
    Redraw();
}

void GuildPanelPresenter::OnClosed()
{
    UiPresenterKestro::OnClosed();
    // The subscriptions in OnOpening were made on the hub directly. Without this, they would
    // outlive the closing and pile up with each new opening.
    _hub->UnsubscribeAll(this);
    _uiPool->ReturnAllPooledChildren(linesRoot.Get());
}

void GuildPanelPresenter::RefreshButtons()
{
    const bool hasGuild = DPL::GuildDataProvider().GuildVO() != nullptr;
    slideOutButton->Object().SetActive(hasGuild);
    guildsButton->Object().SetActive(hasGuild);
}

void GuildPanelPresenter::Redraw()
{
    const IGuildDataProvider& guilds = DPL::GuildDataProvider();
    // Cleared before the connection check, so that a disconnected panel shows no old lines.
    _uiPool->ReturnAllPooledChildren(linesRoot.Get());
    if (!guilds.ChatConnected()) {
        headerText->SetText(Loca::GetText(Texts::Disconnected));
        return;
    }

    const std::string channel = _guildChatService->ChannelName();
    const GuildPtr guild = guilds.GuildVO();
    const std::string guildName = guild ? guild->GuildSettingsVO.Name : std::string();

    ChatUserList users;
    _chatService->SafeTryGetChannelUsers(channel, users);
    std::string names;
    for (const ChatUserPtr& user : users)
        names += (names.empty() ? "" : ",") + OneLine(user->Name());
    headerText->SetText(Loca::GetText(
        Texts::ChatHeader, guildName.empty() ? Loca::GetText(Texts::NotInGuild) : guildName, channel, names));

    ChatMessageList messages;
    if (!_chatService->SafeTryGetChannelMessages(channel, messages)) {
        indicator->SetActive(false);
        return;
    }
    // Oldest first. Messages with the same time keep the order in which the service gave them.
    std::ranges::stable_sort(messages, {}, [](const ChatMessagePtr& message) { return message->CreatedAt(); });
    for (const ChatMessagePtr& message : messages) {
        // A message whose author the service does not know is still shown, with a text built from
        // the user id in place of the name.
        const ChatUserPtr author = _chatService->TryGetUser(message->UserId());
        const std::string name =
            author ? author->Name() : Loca::GetText(Texts::UnknownAuthor, std::to_string(message->UserId()));
        // CreatedAt counts milliseconds since the Unix epoch, and the player reads the time in
        // their own time zone.
        const Engine::DateTime sent = Engine::DateTime::FromUnixMilliseconds(message->CreatedAt()).ToLocalTime();
        Engine::Text& line = Engine::Require(
            _uiPool->Get(lineTemplate, *linesRoot).GetComponentInChildren<Engine::Text>(), "The chat line's text");
        line.SetRichText(false);
        line.SetText("[" + sent.ToString(Loca::GetText(Texts::DateFormat)) + "] " + OneLine(name) + ": " +
                     OneLine(message->Text()));
    }

    // Unseen lines with the panel out are marked as read and the indicator stays off; with the
    // panel in, they stay unread and the indicator lights up.
    const bool unseen = _guildChatService->HasUnseenMessages();
    if (unseen && _isOpen)
        _guildChatService->MarkAsRead(channel);
    indicator->SetActive(unseen && !_isOpen);
}

void GuildPanelPresenter::OnTextChanged(const std::string& text)
{
    sendButton->SetInteractable(!text.empty(), true);
}

void GuildPanelPresenter::OnSendClicked()
{
    Send(messageInputField->GetText());
}

void GuildPanelPresenter::Send(const std::string& text)
{
    if (text.empty())
        return;
    // `text` may refer to the field's own string, which the next line empties, so the words are
    // copied first.
    const std::string line = text;
    messageInputField->SetText({});
    _chatService->Send(_guildChatService->ChannelName(), line, /*automaticMarkAsRead=*/true);
}

void GuildPanelPresenter::OnSlideClicked()
{
    // A click in the middle of a slide stops it, so that two tweens never pull the panel at once.
    _slide.Kill();
    // Sliding out pairs easeInEffect with animationTimeOut, and sliding in pairs easeOutEffect
    // with animationTimeIn; keep this in mind when tuning them.
    if (!_isOpen)
        _slide =
            Engine::Tweens::LocalMove(*guildPanelRoot, guildSlideOutPosition, animationTimeOut).SetEase(easeInEffect);
    else
        _slide = Engine::Tweens::LocalMove(*guildPanelRoot, Engine::Vector3(0), animationTimeIn).SetEase(easeOutEffect);
    // Flips as the slide starts, not when it ends, so the redraw below already marks waiting
    // messages as read on the way out.
    _isOpen = !_isOpen;
    Redraw();
}

void GuildPanelPresenter::OnGuildsClicked()
{
    _uiService->OpenUi(UiViews::GuildSearchPopup, UiLayers::Popups);
}

} // namespace Zavrinto::Game
