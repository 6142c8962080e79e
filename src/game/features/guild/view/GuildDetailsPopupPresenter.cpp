/*
 * Runs a popup that shows, edits or founds a guild. Redraws go through ShowMode, which settles the
 * mode, fills the widgets, rebuilds the sticker rows and then sets what is visible and clickable;
 * the mode must come first because the later steps read it. Buttons send requests, switch the
 * mode, or open and close popups, and guild messages bring the results. Whether the shown guild is
 * the player's own is worked out afresh on each redraw, since it can change while the popup is
 * open.
 */
#include "game/features/guild/view/GuildDetailsPopupPresenter.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/Toggle.h"
#include "game/design/definitions/GuildDefinitions.h"
#include "game/features/guild/IAuthorizationService.h"
#include "game/features/guild/IGuildDataProvider.h"
#include "game/features/guild/IGuildService.h"
#include "game/features/guild/view/GuildLocales.h"
#include "game/features/guild/view/GuildStickerListEntry.h"
#include "game/features/guild/view/GuildStickerNames.h"
#include "game/shell/DPL.h"
#include "game/ui/registry/UiLayers.h"
#include "game/ui/registry/UiViews.h"
#include "game/ui/widgets/ActivatableButton.h"
#include "schema/guild.pb.h"
#include "zavcore/ui/IUiService.h"
#include "zavcore/ui/UiPool.h"

#include <algorithm>

namespace Zavrinto::Game {

using Mode = GuildDetailsPopupMode;

namespace {

// Compares by id, since an update replaces the guild object and two pointers to one guild may
// differ. A null on either side gives false, even when both are null.
bool SameGuild(const GuildPtr& a, const GuildPtr& b)
{
    return a && b && a->EntityId == b->EntityId;
}

/// Greys the button out and also stops its clicks.
void SetUsable(ActivatableButton& button, bool usable)
{
    button.SetInteractable(usable);
    button.SetInteractable(usable, true);
}

} // namespace

void GuildDetailsPopupPresenter::OnLoaded()
{
    editButton->OnClick.Add(this, [this] { ShowMode(Mode::Edit); });
    saveButton->OnClick.Add(this, &GuildDetailsPopupPresenter::OnSave);
    cancelButton->OnClick.Add(this, &GuildDetailsPopupPresenter::OnCancel);
    joinButton->OnClick.Add(this, &GuildDetailsPopupPresenter::OnJoin);
    sendRequestButton->OnClick.Add(this, &GuildDetailsPopupPresenter::OnSendRequest);
    leaveButton->OnClick.Add(this, &GuildDetailsPopupPresenter::OnLeave);
    membersButton->OnClick.Add(this, &GuildDetailsPopupPresenter::OnMembers);
    applicationsButton->OnClick.Add(this, &GuildDetailsPopupPresenter::OnApplications);
    messagesButton->OnClick.Add(this, &GuildDetailsPopupPresenter::OnMessages);
    // The guild's texts are shown as written: with rich text off, markup in a name, description or
    // tag is not interpreted.
    nameText->SetRichText(false);
    descriptionText->SetRichText(false);
    tagText->SetRichText(false);
    // Option 0 means no locale and the languages follow from 1, which is what LocaleAt and
    // OptionOf rely on later.
    localeDropdown->SetOptions(GuildLocales::Options(*_localization));
    _configurationDefinition = _guildService->GetGuildConfigurationDefinition();
}

void GuildDetailsPopupPresenter::OnSetInitialData()
{
    _guildVO = UiData().GuildVO;
    ShowMode(_guildVO ? Mode::View : Mode::New);
}

void GuildDetailsPopupPresenter::OnOpening()
{
    UiPresenterKestro::OnOpening();
    Subscribe(this, &GuildDetailsPopupPresenter::OnGuildUpdated);
    // Saving in Edit mode leaves the popup open; this message is what takes it back to View.
    Subscribe<GuildMessages::GuildSettingsUpdatedMessage>(this, [this] { ShowMode(Mode::View); });
    Subscribe<GuildMessages::GuildMembersUpdatedMessage>(
        this, [this](const GuildMessages::GuildMembersUpdatedMessage& message) { OnListUpdated(message.GuildVO); });
    Subscribe<GuildMessages::GuildApplicationsUpdatedMessage>(
        this,
        [this](const GuildMessages::GuildApplicationsUpdatedMessage& message) { OnListUpdated(message.GuildVO); });
    Subscribe<GuildMessages::GuildRoleUpdatedMessage>(this, &GuildDetailsPopupPresenter::OnRoleUpdated);
}

void GuildDetailsPopupPresenter::OnClosed()
{
    _uiPool->ReturnAllPooledChildren(stickersGroup.Get());
    UiPresenterKestro::OnClosed();
}

void GuildDetailsPopupPresenter::ShowMode(Mode mode)
{
    // Without a guild there is nothing to view or edit, so a request for any mode becomes New. The
    // else branch below can therefore rely on a guild.
    _currentMode = _guildVO ? mode : Mode::New;
    if (_currentMode == Mode::New) {
        nameInput->SetText({});
        descriptionInput->SetText({});
        localeDropdown->SetValue(0);
        applicationOnlyToggle->SetIsOn(false);
    } else {
        const GuildSettingsVO& settings = _guildVO->GuildSettingsVO;
        nameText->SetText(settings.Name);
        descriptionText->SetText(settings.Description);
        tagText->SetText(settings.Tag);
        membersText->SetText(std::to_string(_guildVO->MembersCount) + "/" +
                             std::to_string(_configurationDefinition ? _configurationDefinition->MaxMembersCount : 0));
        localeImg->SetSprite(GuildLocales::FlagOf(*_localization, *_iconFactory, settings.Locale));
        applicationOnlyToggle->SetIsOn(settings.ApplicationOnly);
        // The inputs are refilled on each pass, so Edit starts from the stored settings and going
        // back to View drops what was typed.
        nameInput->SetText(settings.Name);
        descriptionInput->SetText(settings.Description);
        localeDropdown->SetValue(GuildLocales::OptionOf(*_localization, settings.Locale));
    }
    ShowStickers();
    ApplyVisibility();
}

void GuildDetailsPopupPresenter::ShowStickers()
{
    // The old rows go back to the pool before new ones are taken; without this each redraw would
    // add to the rows already there.
    _uiPool->ReturnAllPooledChildren(stickersGroup.Get());
    _stickers.clear();
    // Each row's callback writes its new state into _stickers, which OnSave reads. The sticker is
    // captured by value because the callback outlives this call.
    const auto add = [this](GuildStickerEnumDTO sticker, bool editable, bool on) {
        _stickers.insert_or_assign(sticker, on);
        auto& row = _uiPool->Get<GuildStickerListEntry>(stickerListEntry, *stickersGroup);
        row.Init(GuildStickerNames::NameOf(sticker),
                 {this, [this, sticker](bool selected) { _stickers.insert_or_assign(sticker, selected); }}, editable,
                 on);
    };

    if (_currentMode == Mode::View) {
        for (const GuildStickerEnumDTO sticker : _guildVO->Stickers)
            add(sticker, false, false);
        return;
    }
    if (!_configurationDefinition)
        return;
    // Editing offers the allowed stickers and switches on those the guild has. With A, B and C
    // allowed and B held, three rows appear and only B is on; in New mode all start off.
    for (const GuildStickerEnumDTO sticker : _configurationDefinition->AllowedStickers) {
        const bool held =
            _currentMode == Mode::Edit && std::ranges::find(_guildVO->Stickers, sticker) != _guildVO->Stickers.end();
        add(sticker, true, held);
    }
}

bool GuildDetailsPopupPresenter::IsOwn() const
{
    return _currentMode != Mode::New && SameGuild(_guildVO, DPL::GuildDataProvider().GuildVO());
}

void GuildDetailsPopupPresenter::ApplyVisibility()
{
    const GuildPtr playerGuild = DPL::GuildDataProvider().GuildVO();
    const bool isNew = _currentMode == Mode::New;
    const bool isView = _currentMode == Mode::View;
    const bool own = IsOwn();
    // isNew is tested first so that a missing guild is not dereferenced; room and applicationOnly
    // use the same guard. A guild being founded counts as a system one, which hides the tag and
    // the leave and messages buttons.
    const bool system = isNew || _guildVO->Type == SYSTEM;
    // With a maximum of 50, a guild of 49 has room and one of 50 has not. Without a configuration
    // there is no room.
    const bool room =
        !isNew && _configurationDefinition && _guildVO->MembersCount < _configurationDefinition->MaxMembersCount;
    // The player can join elsewhere only while the present guild is of type SYSTEM. Before a guild
    // has been pushed this is false, so both joining buttons stay unusable.
    const bool free = playerGuild && playerGuild->Type == SYSTEM;
    const bool applicationOnly = !isNew && _guildVO->GuildSettingsVO.ApplicationOnly;

    nameText->Object().SetActive(isView);
    descriptionText->Object().SetActive(isView);
    localeImg->Object().SetActive(isView);
    tagText->Object().SetActive(!isNew && !system);
    membersText->Object().SetActive(!isNew);
    nameInput->Object().SetActive(!isView);
    descriptionInput->Object().SetActive(!isView);
    localeDropdown->Object().SetActive(!isView);
    applicationOnlyToggle->SetInteractable(!isView);

    viewActionsGroup->SetActive(isView);
    editActionsGroup->SetActive(!isView && (own || isNew));
    leaveButton->Object().SetActive(own && !system);
    messagesButton->Object().SetActive(own && !system);
    editButton->Object().SetActive(own && _authorization->HasPermission(GuildActionEnum::SETTINGS_CHANGE));
    applicationsButton->Object().SetActive(own && _authorization->HasPermission(GuildActionEnum::MANAGE_APPLICATIONS) &&
                                           applicationOnly);
    // A guild that is still being founded has no members to list.
    membersButton->Object().SetActive(!isNew);

    // On another guild one of the join and request buttons shows, chosen by applicationOnly. It
    // stays visible but greyed out while the player is not free or there is no room.
    joinButton->Object().SetActive(!own && !isNew && !applicationOnly);
    SetUsable(*joinButton, free && room);
    sendRequestButton->Object().SetActive(!own && !isNew && applicationOnly);
    SetUsable(*sendRequestButton, free && room);
}

void GuildDetailsPopupPresenter::OnSave()
{
    GuildSettingsChange settings{.Name = nameInput->GetText(),
                                 .Description = descriptionInput->GetText(),
                                 .Locale = GuildLocales::LocaleAt(*_localization, localeDropdown->Value()),
                                 .ApplicationOnly = applicationOnlyToggle->IsOn()};
    for (const auto& [sticker, selected] : _stickers) {
        if (selected)
            settings.Stickers.push_back(sticker);
    }

    if (_currentMode == Mode::New) {
        _guildService->SendCreateNewGuildRequest(settings);
        Close();
    } else if (_currentMode == Mode::Edit) {
        _guildService->SendChangeSettingsRequest(settings);
    }
}

void GuildDetailsPopupPresenter::OnCancel()
{
    if (_currentMode == Mode::New)
        Close();
    else
        ShowMode(Mode::View);
}

void GuildDetailsPopupPresenter::OnJoin()
{
    if (_guildVO)
        _guildService->SendJoinGuildRequest(_guildVO->EntityId);
}

void GuildDetailsPopupPresenter::OnSendRequest()
{
    if (_guildVO)
        _guildService->SendApplyApplicationRequest(_guildVO->EntityId);
}

void GuildDetailsPopupPresenter::OnLeave()
{
    _guildService->SendLeaveGuildRequest();
    Close();
}

void GuildDetailsPopupPresenter::OnMembers()
{
    if (!_guildVO)
        return;
    // OnLeaveAction closes this popup as well when the player leaves through the members list;
    // OnApplications sets no such action.
    _uiService->OpenUi(
        UiViews::GuildMembersPopup, UiLayers::Popups,
        GuildMembersUiData{.GuildVO = _guildVO, .Applications = false, .OnLeaveAction = {this, [this] { Close(); }}});
}

void GuildDetailsPopupPresenter::OnApplications()
{
    if (_guildVO)
        _uiService->OpenUi(UiViews::GuildMembersPopup, UiLayers::Popups,
                           GuildMembersUiData{.GuildVO = _guildVO, .Applications = true});
}

void GuildDetailsPopupPresenter::OnMessages()
{
    if (_guildVO)
        _uiService->OpenUi(UiViews::GuildMessagesPopup, UiLayers::Popups, GuildMessagesUiData{.GuildVO = _guildVO});
}

void GuildDetailsPopupPresenter::OnGuildUpdated(const GuildMessages::GuildUpdatedMessage& message)
{
    // Another guild on show keeps its data, but is redrawn because the player's new guild may
    // change whether it can be joined. This also covers the player having left the shown guild.
    if (_guildVO && !SameGuild(_guildVO, DPL::GuildDataProvider().GuildVO())) {
        ShowMode(Mode::View);
        return;
    }
    _guildVO = message.GuildVO;
    ShowMode(_currentMode);
}

void GuildDetailsPopupPresenter::OnListUpdated(const GuildPtr& guild)
{
    if (!_guildVO || SameGuild(_guildVO, DPL::GuildDataProvider().GuildVO()))
        _guildVO = guild;
    ShowMode(Mode::View);
}

void GuildDetailsPopupPresenter::OnRoleUpdated()
{
    // The role affects only the buttons of the player's own guild, so another guild, or a form
    // without one, is left as it is.
    if (!SameGuild(_guildVO, DPL::GuildDataProvider().GuildVO()))
        return;
    _guildVO = DPL::GuildDataProvider().GuildVO();
    ShowMode(Mode::View);
}

} // namespace Zavrinto::Game
