#pragma once

#include "engine/core/EnumNames.h"
#include "zavcore/crm/ICrmCampaign.h"

#include <cstdint>
#include <vector>

namespace Zavrinto::Core {

/// Stored as its number.
BOOST_DEFINE_ENUM_CLASS(CrmCampaignState, NewCampaign, Downloading, DownloadedButUncached, Uncached, ReadyToShow, Shown,
                        Accepted, Declined)

/// One stored campaign. The model, a running download and a popup share it. Its fields are named as in the file.
struct CrmCampaign final : ICrmCampaign {
    const std::string& Id() const override { return _id; }
    const std::string& TargetId() const override { return _targetId; }
    const CrmInterstitial& Interstitial() const override { return _interstitial; }
    const std::string& CallToAction() const override { return _callToAction; }
    int RemainingActiveTimeInSeconds() const override;
    bool IsAcceptOnView() const override { return _isAcceptOnView; }

    std::string ToString() const;

    std::string _id;
    std::string _targetId;
    CrmInterstitial _interstitial;
    std::string _callToAction;
    bool _isAcceptOnView = false;
    std::vector<std::string> DisplayPoints;
    CrmCampaignState State = CrmCampaignState::NewCampaign;
    /// Smaller numbers win.
    int Priority = 0;
    std::int64_t ActiveStartTimestamp = 0;
    std::int64_t ActiveEndsTimestamp = 0;
};

using CrmCampaignPtr = std::shared_ptr<CrmCampaign>;

} // namespace Zavrinto::Core
