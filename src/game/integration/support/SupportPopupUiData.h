/*
 * Carries one support link as a view's record, and cannot be made without choosing that link.
 */
#pragma once

#include "zavcore/support/SupportLinks.h"
#include "zavcore/ui/IUiData.h"

namespace Zavrinto::Game {

/// Which page UiViews::SupportPopup shows.
struct SupportPopupUiData : Core::IUiData {
    explicit SupportPopupUiData(Core::SupportLinks supportLink) : SupportLink(supportLink) {}

    Core::SupportLinks SupportLink;
};

} // namespace Zavrinto::Game
