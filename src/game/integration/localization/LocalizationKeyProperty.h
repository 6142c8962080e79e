#pragma once

#include <string>
#include <vector>

namespace Zavrinto::Game {

/// A text that content names and that is translated when it is shown.
struct LocalizationKeyProperty {
    std::string Key;
    int PluralCount = 0;
    /// Their translations fill this text's format items.
    std::vector<LocalizationKeyProperty> Parameters;

    std::string GetTranslatedText() const;
};

} // namespace Zavrinto::Game
