/*
 * Subscribes to the language-changed event and refreshes the loaded rich-text components each time
 * it fires. LocalizationService::Dispose clears that event, so Enable must be called again
 * afterwards.
 */
#include "zavcore/localization/LocalizationRichText.h"

#include "engine/runtime/Runtime.h"
#include "zavcore/localization/LocalizationService.h"
#include "zavcore/localization/MultiLocalizationComponent.h"
#include "zavcore/localization/RefreshAllLoaded.h"

namespace Zavrinto::Core::LocalizationRichText {

void Enable()
{
    LocalizationService::Instance().OnLanguageChanged.Add(&Engine::Runtime::Current(), &UpdateComponents);
}

void UpdateComponents(Locale)
{
    RefreshAllLoaded<MultiLocalizeRichTextComponent>(&MultiLocalizeRichTextComponent::UpdateComponent);
}

} // namespace Zavrinto::Core::LocalizationRichText
