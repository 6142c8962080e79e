/*
 * Translates a tree of keys from the leaves up: each parameter becomes a finished text with its
 * own plural count before it fills its parent.
 */
#include "game/integration/localization/LocalizationKeyProperty.h"

#include "game/integration/localization/Loca.h"

namespace Zavrinto::Game {

std::string LocalizationKeyProperty::GetTranslatedText() const
{
    // Without parameters the text is not formatted, so any braces in it stay.
    if (Parameters.empty())
        return Loca::GetPluralText(Key, PluralCount);

    std::vector<Engine::FormatArg> translated;
    for (const LocalizationKeyProperty& parameter : Parameters)
        translated.emplace_back(parameter.GetTranslatedText());
    return Loca::GetFormattedText(Key, translated, PluralCount);
}

} // namespace Zavrinto::Game
