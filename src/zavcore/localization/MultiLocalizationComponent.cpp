/*
 * Translates an entry's key and plural count through the localization service and puts the result
 * on the entry's label. The template in the header calls UpdateEntry once for each entry, so an
 * entry without a label is logged and skipped while the others still get their text.
 */
#include "zavcore/localization/MultiLocalizationComponent.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "zavcore/localization/LocalizationLoggerTags.h"
#include "zavcore/localization/LocalizationService.h"
#include "zavcore/logger/CoreLogger.h"

namespace Zavrinto::Core {

void TextEntry::SetText(std::string text) const
{
    Text->SetText(std::move(text));
}

std::string TextEntry::GetName() const
{
    return Text ? Text->Object().Name() : std::string();
}

std::string AbstractMultiLocalizationComponent::GetTranslatedText(std::string_view key, int pluralCount)
{
    return LocalizationService::Instance().GetText(key, pluralCount);
}

void AbstractMultiLocalizationComponent::UpdateEntry(const TextEntry& entry, std::size_t position) const
{
    // SetText dereferences the label without a check, so this test has to come first.
    if (!entry.IsTextSet()) {
        CoreLogger::ErrorFormat(LocalizationLoggerTags::Localization_Component, {},
                                "Please assign text to multi text component: {0} entry: {1}", Object().Name(),
                                position);
        return;
    }
    entry.SetText(GetTranslatedText(entry.Key, entry.PluralCount));
}

} // namespace Zavrinto::Core
