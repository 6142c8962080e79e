#pragma once

#include "engine/scene/Template.h"
#include "game/integration/ui/UiPresenterKestro.h"
#include "zavcore/localization/Locale.h"

namespace Zavrinto::Core {
class ILocalizationService;
class UiPool;
} // namespace Zavrinto::Core

namespace Zavrinto::Game {

class LanguageListItemView;

/// Lists the game's languages and marks the current one. It stays open when the player picks another, and moves the
/// mark along.
class LanguagePopupPresenter final : public UiPresenterKestro<> {
public:
    /// Carries a LanguageListItemView.
    Engine::Template TemplateLanguageListItem;
    Engine::Handle<Engine::SceneObject> LanguageList;

private:
    void OnOpening() override;
    void OnClosed() override;

    void OnLanguageChanged(Core::Locale locale);
    void RefreshList();
    LanguageListItemView& GetNewListItem();

    Engine::Inject<Core::UiPool> _uiPool;
    Engine::Inject<Core::ILocalizationService> _localizationService;
};

} // namespace Zavrinto::Game
