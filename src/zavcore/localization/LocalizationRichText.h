#pragma once

#include "zavcore/localization/Locale.h"

/// Refreshes the rich-text multi-entry localizers from the language-changed event.
namespace Zavrinto::Core::LocalizationRichText {

/// Each call adds a subscription that lasts for the run.
void Enable();
void UpdateComponents(Locale locale);

} // namespace Zavrinto::Core::LocalizationRichText
