/*
 * Runs the guild search popup. Whatever starts a search, be it opening the popup, the search
 * button or a message that the guild was updated, goes through Search, which reads the controls
 * afresh and sends one of two requests. The answer arrives later as a message, and its handler
 * rebuilds the whole result list from pooled rows. The sticker choices live in a map that the
 * sticker rows write and Search reads.
 */
#include "game/features/guild/view/GuildSearchPopupPresenter.h"

#include "engine/core/EnumNames.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/Toggle.h"
#include "game/design/definitions/GuildDefinitions.h"
#include "game/features/guild/GuildUiData.h"
#include "game/features/guild/IGuildDataProvider.h"
#include "game/features/guild/IGuildService.h"
#include "game/features/guild/view/GuildLocales.h"
#include "game/features/guild/view/GuildSearchButtonListEntry.h"
#include "game/features/guild/view/GuildStickerListEntry.h"
#include "game/features/guild/view/GuildStickerNames.h"
#include "game/shell/DPL.h"
#include "game/ui/registry/UiLayers.h"
#include "game/ui/registry/UiViews.h"
#include "game/ui/widgets/DefaultButton.h"
#include "schema/guild.pb.h"
#include "zavcore/ui/IUiService.h"
#include "zavcore/ui/UiPool.h"

namespace Zavrinto::Game {

namespace {

std::string TrimmedOfWhiteSpace(const std::string& text)
{
    // For "  ab " the first kept index is 2 and the last is 3, so the length is 3 - 2 + 1 = 2.
    // Blank text has no first index and must leave early, because substr would throw on npos.
    constexpr char WhiteSpace[] = " \t\r\n\v\f";
    const auto first = text.find_first_not_of(WhiteSpace);
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(WhiteSpace) - first + 1);
}

} // namespace

void GuildSearchPopupPresenter::OnLoaded()
{
    searchButton->OnClick.Add(this, &GuildSearchPopupPresenter::OnSearchClicked);
    createButton->OnClick.Add(this, &GuildSearchPopupPresenter::OnCreateClicked);
    extendFiltersButton->OnValueChanged.Add(this, [this](bool on) { extendedFiltersPanel->SetActive(on); });
    localeDropdown->SetOptions(GuildLocales::Options(*_localization));

    // Without a configuration there are no sticker rows and the map stays empty, so searches by
    // name carry no stickers.
    const GuildConfigurationDefinition* configuration = _guildService->GetGuildConfigurationDefinition();
    if (!configuration)
        return;
    for (const GuildStickerEnumDTO sticker : configuration->AllowedStickers) {
        _stickers.insert_or_assign(sticker, false);
        auto& row = _uiPool->Get<GuildStickerListEntry>(stickerListEntry, *stickersGroup);
        // The callback captures the sticker by value, since it outlives the loop. It only records
        // the choice; the next Search applies it.
        row.Init(GuildStickerNames::NameOf(sticker),
                 {this, [this, sticker](bool on) { _stickers.insert_or_assign(sticker, on); }}, true, false);
    }
}

void GuildSearchPopupPresenter::OnOpening()
{
    UiPresenterKestro::OnOpening();
    // Subscribing comes before the Search below, so that its answer finds a listener. The controls
    // are reset before it too, because Search reads them.
    Subscribe<GuildMessages::GuildUpdatedMessage>(this, &GuildSearchPopupPresenter::Search);
    Subscribe(this, &GuildSearchPopupPresenter::OnSearchAnswered);
    CloseFilters();
    searchInput->SetText({});
    canJoinToggle->SetIsOn(false);
    localeDropdown->SetValue(0);
    Search();
}

void GuildSearchPopupPresenter::OnClosed()
{
    // Only the result rows go back to the pool. The sticker rows are made once, in OnLoaded, and
    // stay for the next opening.
    _uiPool->ReturnAllPooledChildren(searchContentRoot.Get());
    UiPresenterKestro::OnClosed();
}

void GuildSearchPopupPresenter::Search()
{
    const GuildPtr own = DPL::GuildDataProvider().GuildVO();
    // Founding a guild is open only to a player whose present guild is of type SYSTEM; with no
    // guild data the button is off.
    createButton->SetInteractable(own && own->Type == SYSTEM, true);

    const std::string text = TrimmedOfWhiteSpace(searchInput->GetText());
    // A leading # selects the search by tag, which ignores the filters: " #ABC " is trimmed to
    // "#ABC" and sent as "ABC ".
    if (text.starts_with("#")) {
        // The server expects the tag with one trailing space.
        _guildService->SendSearchByTagRequest(text.substr(1) + " ");
        return;
    }
    // Asks for the first page only, so the answer is meant to hold at most PageSize guilds.
    GuildSearchQuery query{.PageIndex = 0,
                           .PageSize = PageSize,
                           .Search = text,
                           .Locale = GuildLocales::LocaleAt(*_localization, localeDropdown->Value()),
                           .CanJoin = canJoinToggle->IsOn()};
    for (const auto& [sticker, selected] : _stickers) {
        if (selected)
            query.Stickers.push_back(sticker);
    }
    _guildService->SendSearchByNameRequest(query);
}

void GuildSearchPopupPresenter::OnSearchClicked()
{
    CloseFilters();
    Search();
}

void GuildSearchPopupPresenter::OnCreateClicked()
{
    CloseFilters();
    _uiService->OpenUi(UiViews::GuildDetailsPopup, UiLayers::Popups, GuildDetailsUiData{});
}

void GuildSearchPopupPresenter::CloseFilters()
{
    // The panel is also hidden directly, so the result does not depend on the toggle reporting a
    // change when it was off already.
    extendFiltersButton->SetIsOn(false);
    extendedFiltersPanel->SetActive(false);
}

void GuildSearchPopupPresenter::OnSearchAnswered(const GuildMessages::GuildSearchMessage& message)
{
    // Each answer replaces the rows of the one before instead of adding to them.
    _uiPool->ReturnAllPooledChildren(searchContentRoot.Get());
    const GuildPtr own = DPL::GuildDataProvider().GuildVO();
    if (own) {
        AddRow(own, true);
        _uiPool->Get(borderListEntry, *searchContentRoot);
    }
    for (const GuildPtr& guild : message.Guilds) {
        // The own guild already stands on top, so it is left out here. With own id 7 and an answer
        // of 3, 7, 9, the list reads 7, separator, 3, 9.
        if (!own || guild->EntityId != own->EntityId)
            AddRow(guild, false);
    }
}

void GuildSearchPopupPresenter::AddRow(const GuildPtr& guild, bool isOwnGuild)
{
    auto& row = _uiPool->Get<GuildSearchButtonListEntry>(listEntryTemplate, *searchContentRoot);
    row.Init(guild, GuildLocales::FlagOf(*_localization, *_iconFactory, guild->GuildSettingsVO.Locale), isOwnGuild);
}

} // namespace Zavrinto::Game
