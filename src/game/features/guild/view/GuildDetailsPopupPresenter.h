/*
 * Declares the presenter behind the guild details popup, with its widgets, its handlers and the
 * little state they share. The mode and the guild on show decide what is drawn, and both the
 * button handlers and the message handlers lead to ShowMode when something must be redrawn.
 * ShowStickers and ApplyVisibility are its later steps and expect the mode to be settled already.
 */
#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/scene/Template.h"
#include "game/features/guild/GuildMessages.h"
#include "game/features/guild/GuildUiData.h"
#include "game/integration/ui/UiPresenterKestro.h"

namespace Engine {
class Dropdown;
class Image;
class InputField;
class Text;
class Toggle;
} // namespace Engine

namespace Zavrinto::Core {
class ILocalizationService;
class IPortalService;
class IUiService;
class UiPool;
} // namespace Zavrinto::Core

namespace Zavrinto::Game {

class ActivatableButton;
class DefaultButton;
class IAuthorizationService;
class IGuildService;
class IconFactory;

// New applies whenever there is no guild, whatever mode was asked for.
enum class GuildDetailsPopupMode { View, Edit, New };

/// One guild: to look at, to join or apply to, or, for the player's own, to edit, leave and run. Without a guild it
/// founds one. It changes nothing itself: it sends requests and shows what the answers bring.
class GuildDetailsPopupPresenter final : public UiPresenterKestro<GuildDetailsUiData> {
public:
    // Name, description and locale each have an input and a display twin: the inputs show in Edit
    // and New mode, the display in View. applicationOnlyToggle serves all modes and is merely
    // locked in View.
    Engine::Handle<Engine::InputField> nameInput;
    Engine::Handle<Engine::Text> nameText;
    Engine::Handle<Engine::InputField> descriptionInput;
    Engine::Handle<Engine::Text> descriptionText;
    Engine::Handle<Engine::Text> tagText;
    Engine::Handle<Engine::Text> membersText;
    Engine::Handle<Engine::Dropdown> localeDropdown;
    Engine::Handle<Engine::Image> localeImg;
    Engine::Handle<Engine::Toggle> applicationOnlyToggle;
    Engine::Handle<DefaultButton> leaveButton;
    Engine::Handle<DefaultButton> editButton;
    Engine::Handle<DefaultButton> membersButton;
    Engine::Handle<DefaultButton> applicationsButton;
    Engine::Handle<DefaultButton> messagesButton;
    Engine::Handle<ActivatableButton> sendRequestButton;
    Engine::Handle<ActivatableButton> joinButton;
    Engine::Handle<DefaultButton> saveButton;
    Engine::Handle<DefaultButton> cancelButton;
    /// A GuildStickerListEntry.
    Engine::Template stickerListEntry;
    Engine::Handle<Engine::SceneObject> editActionsGroup;
    Engine::Handle<Engine::SceneObject> viewActionsGroup;
    Engine::Handle<Engine::SceneObject> stickersGroup;

    GuildDetailsPopupMode CurrentMode() const { return _currentMode; }

private:
    void OnLoaded() override;
    void OnSetInitialData() override;
    void OnOpening() override;
    void OnClosed() override;

    void ShowMode(GuildDetailsPopupMode mode);
    void ShowStickers();
    void ApplyVisibility();
    bool IsOwn() const;

    void OnSave();
    void OnCancel();
    void OnJoin();
    void OnSendRequest();
    void OnLeave();
    void OnMembers();
    void OnApplications();
    void OnMessages();

    void OnGuildUpdated(const GuildMessages::GuildUpdatedMessage& message);
    void OnListUpdated(const GuildPtr& guild);
    void OnRoleUpdated();

    Engine::Inject<IGuildService> _guildService;
    Engine::Inject<IAuthorizationService> _authorization;
    Engine::Inject<Core::UiPool> _uiPool;
    Engine::Inject<Core::IUiService> _uiService;
    Engine::Inject<Core::ILocalizationService> _localization;
    Engine::Inject<IconFactory> _iconFactory;
    GuildDetailsPopupMode _currentMode = GuildDetailsPopupMode::View;
    // May be null while a guild is being founded, so test it, or the mode, before use.
    GuildPtr _guildVO;
    // Fetched on load and not owned. When it is null, no guild counts as having room and editing
    // offers no stickers.
    const GuildConfigurationDefinition* _configurationDefinition = nullptr;
    // The stickers on show, each with whether it is switched on. ShowStickers rebuilds it, the
    // rows' callbacks update it and OnSave reads it.
    Engine::OrderedMap<GuildStickerEnumDTO, bool> _stickers;
};

} // namespace Zavrinto::Game
