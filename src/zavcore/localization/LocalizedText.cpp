/*
 * Keeps a label's key, plural count and parameters, and shows the new translation as soon as one
 * of them is set. Each setter ends in the virtual UpdateComponent, whose overrides find the label
 * on their own object and fill it from GetTranslatedText.
 */
#include "zavcore/localization/LocalizedText.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "zavcore/localization/LocalizationService.h"

namespace Zavrinto::Core {

void LocalizedText::SetKey(std::string key)
{
    _key = std::move(key);
    UpdateComponent();
}

void LocalizedText::SetPluralCount(int pluralCount)
{
    _pluralCount = pluralCount;
    UpdateComponent();
}

void LocalizedText::SetParameters(std::vector<Engine::FormatArg> values)
{
    _parameters = std::move(values);
    UpdateComponent();
}

std::string LocalizedText::GetTranslatedText() const
{
    return LocalizationService::Instance().GetText(_key, TextParameters(_parameters), _pluralCount);
}

void LocalizedTextPlainText::UpdateComponent()
{
    // The label is looked up once and then reused; while none is found, each update searches
    // again.
    if (!_textComponent)
        _textComponent = Object().GetComponent<Engine::Text>();
    if (_textComponent)
        _textComponent->SetText(GetTranslatedText());
}

void LocalizedTextRichText::UpdateComponent()
{
    if (!_richTextComponent)
        _richTextComponent = Object().GetComponent<Engine::Text>();
    _richTextComponent->SetText(GetTranslatedText());
}

} // namespace Zavrinto::Core
