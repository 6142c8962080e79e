#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/scene/Template.h"
#include "game/features/guild/GuildMessages.h"
#include "game/integration/ui/UiPresenterKestro.h"

namespace Engine {
class Dropdown;
class InputField;
class Toggle;
} // namespace Engine

namespace Zavrinto::Core {
class ILocalizationService;
class IUiService;
class UiPool;
} // namespace Zavrinto::Core

namespace Zavrinto::Game {

class DefaultButton;
class IGuildService;
class IconFactory;

/// Finds guilds by name, filters or "#TAG", and leads to a guild's details or to founding one. The player's own
/// guild always heads the list.
class GuildSearchPopupPresenter final : public UiPresenterKestro<> {
public:
    /// A GuildSearchButtonListEntry.
    Engine::Template listEntryTemplate;
    Engine::Handle<Engine::SceneObject> searchContentRoot;
    /// The separator under the own guild.
    Engine::Template borderListEntry;
    Engine::Handle<Engine::InputField> searchInput;
    Engine::Handle<DefaultButton> searchButton;
    Engine::Handle<DefaultButton> createButton;
    Engine::Handle<Engine::Toggle> canJoinToggle;
    Engine::Handle<Engine::Dropdown> localeDropdown;
    Engine::Handle<Engine::Toggle> extendFiltersButton;
    Engine::Handle<Engine::SceneObject> extendedFiltersPanel;
    Engine::Handle<Engine::SceneObject> stickersGroup;
    /// A GuildStickerListEntry.
    Engine::Template stickerListEntry;

    static constexpr int PageSize = 20;

private:
    void OnLoaded() override;
    void OnOpening() override;
    void OnClosed() override;

    void Search();
    void OnSearchClicked();
    void OnCreateClicked();
    void CloseFilters();
    void OnSearchAnswered(const GuildMessages::GuildSearchMessage& message);
    void AddRow(const GuildPtr& guild, bool isOwnGuild);

    Engine::Inject<IGuildService> _guildService;
    Engine::Inject<Core::UiPool> _uiPool;
    Engine::Inject<Core::IUiService> _uiService;
    Engine::Inject<Core::ILocalizationService> _localization;
    Engine::Inject<IconFactory> _iconFactory;
    Engine::OrderedMap<GuildStickerEnumDTO, bool> _stickers;
};

} // namespace Zavrinto::Game
