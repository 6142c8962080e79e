#pragma once

#include "engine/core/EnumNames.h"
#include "zavcore/localization/ILocalisationLoader.h"

namespace Zavrinto::Core {

/// Reads the file in data/Localization that is named after the locale.
class ResourcesLocalisationLoader final : public ILocalisationLoader {
public:
    /// How the settings name this loader.
    static constexpr char FullName[] = "Com.Zavrinto.Core.Frontend.Localization.ResourcesLocalisationLoader";

    LocalizationDataPtr LoadLocalisationData(Locale locale) override
    {
        return LocalizationDataCollection::Load(Engine::EnumName(locale));
    }
};

} // namespace Zavrinto::Core
