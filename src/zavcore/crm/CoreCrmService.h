/*
 * Declares the service that joins the campaign interface used by the game to the callbacks of the
 * network. The callbacks are private here, so they are reached through ICrmNetworkCallbacks, which
 * Configure registers. The model works from construction on, while the network is null until
 * Configure has run.
 */
#pragma once

#include "zavcore/crm/CrmCampaignsModel.h"
#include "zavcore/crm/ICrmNetwork.h"
#include "zavcore/crm/ICrmService.h"
#include "zavcore/device_info/DeviceInfoService.h"

namespace Zavrinto::Core {

/// Moves campaigns from the server, through their download, into the model. The main context owns it.
class CoreCrmService final : public Engine::Owner, public ICrmService, public ICrmNetworkCallbacks {
public:
    /// Loads the stored campaigns.
    CoreCrmService();

    void ChangeLanguage(Locale gamesNewLanguage) override;
    void Configure(bool usePolling, Locale gamesLanguage, std::shared_ptr<ICrmNetwork> network) override;
    void Configure(bool usePolling, ICoreNetworkHttp& http, Locale gamesLanguage, std::string serverUrl,
                   HttpHeaders headers) override;
    void GetUpdateFromCrmBackendModule() override;
    ICrmCampaignPtr GetCampaignForDisplayPoint(const std::string& displayPoint, bool getBackendUpdate) override;
    void Shown(const ICrmCampaignPtr& campaign, const std::string& displayPoint) override;
    void Accepted(const ICrmCampaignPtr& campaign, const std::string& displayPoint, bool getBackendUpdate) override;
    void Declined(const ICrmCampaignPtr& campaign, const std::string& displayPoint, bool getBackendUpdate) override;
    // More than a save: the model also removes finished campaigns and loads pictures. No download
    // is started.
    void SaveData() override { _campaigns.Update(); }

    // Unlike ChangeLanguage, this fetches nothing afterwards.
    void WipeAllCampaigns() { _campaigns.Wipe(); }

private:
    using Report = void (ICrmNetwork::*)(const std::string&, const std::string&);

    void ContentReceived(const CrmContentPayloadArray& crmContent) override;
    /// Reports are not retried.
    void CrmRequestFailed(const std::string&) override {}
    void ImageDownloadSuccess(const std::string& imgData, const CrmCampaignPtr& campaign) override;
    void ImageDownloadFailed(const CrmCampaignPtr& campaign, const std::string& errorMessage) override;

    // Needs an earlier Configure.
    ICrmNetwork& Network() const;
    // Reports first, then sets the state and runs Update. The campaign must be one that this
    // service handed out.
    void ReportState(const ICrmCampaignPtr& campaign, const std::string& displayPoint, Report report,
                     CrmCampaignState state);
    void PollIf(bool wanted);
    void Update();
    void StartDownloads();

    CrmCampaignsModel _campaigns;
    DeviceInfoService _deviceInfoService;
    // Shared, so that Configure can tell a new network from the one in use.
    std::shared_ptr<ICrmNetwork> _network;
    Locale _currentLanguage = Locale::Unknown;
    // False until Configure, which keeps PollIf from reaching for a network that is not there yet.
    bool _usePolling = false;
};

} // namespace Zavrinto::Core
