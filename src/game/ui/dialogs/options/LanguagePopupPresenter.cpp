/*
 * Builds the list from pooled rows when the popup opens and again whenever the language changes. A
 * tapped row switches the language through the localization service, whose event comes back here
 * and rebuilds the list with the mark moved.
 */
#include "game/ui/dialogs/options/LanguagePopupPresenter.h"

#include "game/ui/dialogs/options/LanguageListItemView.h"
#include "zavcore/localization/ILocalizationService.h"
#include "zavcore/localization/LocalizationSettings.h"
#include "zavcore/ui/UiPool.h"

namespace Zavrinto::Game {

using namespace Engine;

void LanguagePopupPresenter::OnOpening()
{
    UiPresenterKestro::OnOpening();
    // Paired with the removal in OnClosed, so a closed popup no longer rebuilds its list.
    _localizationService->OnLanguageChanged.Add(this, &LanguagePopupPresenter::OnLanguageChanged);
    RefreshList();
}

void LanguagePopupPresenter::OnClosed()
{
    UiPresenterKestro::OnClosed();
    _localizationService->OnLanguageChanged.Remove(this, &LanguagePopupPresenter::OnLanguageChanged);
    _uiPool->ReturnAllPooledChildren(LanguageList.Get());
}

void LanguagePopupPresenter::OnLanguageChanged(Core::Locale)
{
    RefreshList();
}

void LanguagePopupPresenter::RefreshList()
{
    // Without this, each language change would add a second set of rows below the first.
    _uiPool->ReturnAllPooledChildren(LanguageList.Get());
    const auto* settings = Core::LocalizationSettings::Instance();
    // While development texts are shown no row is marked, so a tap on any language, even the
    // current one, reaches the service. Missing settings count as not showing them.
    const bool showsDevTexts = settings && settings->DebugSettings.ShowLocaFromDevJsont;
    const Core::Locale current = _localizationService->CurrentLanguage();
    for (const Core::Locale locale : _localizationService->AvailableLanguages())
        GetNewListItem().SetData(locale, !showsDevTexts && locale == current);
}

LanguageListItemView& LanguagePopupPresenter::GetNewListItem()
{
    return _uiPool->Get<LanguageListItemView>(TemplateLanguageListItem, *LanguageList);
}

} // namespace Zavrinto::Game
