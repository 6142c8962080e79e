/*
 * Carries a campaign, not null when CrmServiceHandler fills it, and its display point to the
 * popup.
 */
#pragma once

#include "zavcore/crm/ICrmCampaign.h"
#include "zavcore/ui/IUiData.h"

namespace Zavrinto::Game {

/// What UiViews::CrmInterstitialPopup shows.
struct CrmInterstitialPopupUiData : Core::IUiData {
    Core::ICrmCampaignPtr Campaign;
    std::string DisplayPoint;
};

} // namespace Zavrinto::Game
