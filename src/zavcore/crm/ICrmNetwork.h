#pragma once

#include "engine/core/Handle.h"
#include "zavcore/crm/CrmCampaign.h"
#include "zavcore/crm/CrmPayloads.h"
#include "zavcore/localization/Locale.h"

namespace Zavrinto::Core {

/// Gets the results of the campaign calls, in a later frame. An implementation is an Engine::Owner.
class ICrmNetworkCallbacks {
public:
    virtual ~ICrmNetworkCallbacks() = default;

    /// Not called for an answer without campaigns.
    virtual void ContentReceived(const CrmContentPayloadArray& crmContent) = 0;
    /// A report did not arrive.
    virtual void CrmRequestFailed(const std::string& errorMessage) = 0;
    virtual void ImageDownloadSuccess(const std::string& imgData, const CrmCampaignPtr& campaign) = 0;
    virtual void ImageDownloadFailed(const CrmCampaignPtr& campaign, const std::string& errorMessage) = 0;
};

/// The campaign calls of one session.
class ICrmNetwork {
public:
    virtual ~ICrmNetwork() = default;

    virtual ICrmNetworkCallbacks* Callbacks() const = 0;
    virtual void SetCallbacks(Engine::Handle<ICrmNetworkCallbacks> callbacks) = 0;
    virtual void GetContent(Locale currentLocale, const std::string& deviceType, const std::string& platform) = 0;
    virtual void PostShown(const std::string& targetId, const std::string& displayPoint) = 0;
    virtual void PostAccept(const std::string& targetId, const std::string& displayPoint) = 0;
    virtual void PostReject(const std::string& targetId, const std::string& displayPoint) = 0;
    virtual void DownloadImageFor(const CrmCampaignPtr& campaign) = 0;
};

} // namespace Zavrinto::Core
