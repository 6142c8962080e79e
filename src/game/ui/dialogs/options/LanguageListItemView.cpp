/*
 * Fills a language row and turns a tap on it into a language switch. The tap does not move the
 * mark itself; whoever owns the row does that through SetData or UpdateIsCurrentLanguage.
 */
#include "game/ui/dialogs/options/LanguageListItemView.h"

#include "engine/core/EnumNames.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/icons/IconFactory.h"
#include "zavcore/localization/ILocalizationService.h"

namespace Zavrinto::Game {

void LanguageListItemView::SetData(Core::Locale locale, bool isCurrent)
{
    _locale = locale;
    // Rows can be filled again, and a flag left over from SetDevLocaData would make this one
    // ignore taps.
    _isDevLocale = false;
    LanguageIconImage->SetSprite(_iconFactory->GetLanguageIcon(locale));
    LanguageText->SetText(Engine::EnumName(locale));
    UpdateIsCurrentLanguage(isCurrent);
}

void LanguageListItemView::UpdateIsCurrentLanguage(bool isCurrent)
{
    _isCurrentLanguage = isCurrent;
    SelectedImage->Object().SetActive(isCurrent);
}

void LanguageListItemView::SetDevLocaData(bool isCurrent)
{
    // _locale keeps its former value here, so this flag has to stop a tap from switching to it.
    _isDevLocale = true;
    LanguageIconImage->SetSprite(_iconFactory->GetGenericIcon("flag_dev"));
    LanguageText->SetText("dev");
    UpdateIsCurrentLanguage(isCurrent);
}

void LanguageListItemView::OnPointerClick(Engine::PointerEventData&)
{
    if (!_isCurrentLanguage && !_isDevLocale)
        _localizationService->Switch(_locale);
}

} // namespace Zavrinto::Game
