#pragma once

#include "zavcore/localization/Locale.h"
#include "zavcore/localization/LocalizationDataCollection.h"

namespace Zavrinto::Core {

/// Where the localization service gets a language from.
class ILocalisationLoader {
public:
    virtual ~ILocalisationLoader() = default;
    /// Null when the language has no texts.
    virtual LocalizationDataPtr LoadLocalisationData(Locale locale) = 0;
};

} // namespace Zavrinto::Core
