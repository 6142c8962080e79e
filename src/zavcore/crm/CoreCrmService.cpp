/*
 * Runs the life of a campaign between the server, the model and the screen. Fetched content goes
 * into the model, each new campaign gets its picture downloaded, and a ready one is handed out for
 * a display point and later reported as shown, accepted or declined. Most of these steps end in
 * Update, which starts the downloads and then lets the model tidy up, load pictures and save.
 * Stored campaigns can be handed out before Configure, but fetching and reporting need the network
 * it sets.
 */
#include "zavcore/crm/CoreCrmService.h"

#include "engine/core/Exceptions.h"
#include "engine/storage/Files.h"
#include "zavcore/crm/CoreCrmLoggerEnum.h"
#include "zavcore/crm/CrmNetwork.h"
#include "zavcore/logger/CoreLogger.h"

namespace Zavrinto::Core {

using namespace Engine;

CoreCrmService::CoreCrmService() : _campaigns(CrmCampaignsModel::CreateFromFile())
{
    // When there was a file, CreateFromFile has already run one update, so this pass can load a
    // further picture for each display point.
    _campaigns.Update();
}

void CoreCrmService::ChangeLanguage(Locale gamesNewLanguage)
{
    _currentLanguage = gamesNewLanguage;
    // The model ignores a target id it already holds, so without the wipe the old language's
    // campaigns would block their translations.
    _campaigns.Wipe();
    GetUpdateFromCrmBackendModule();
}

void CoreCrmService::Configure(bool usePolling, Locale gamesLanguage, std::shared_ptr<ICrmNetwork> network)
{
    Require(network, "The campaign network").SetCallbacks(this);
    // Downloads begun on another network are put back to new, so that the next Update asks this
    // one for them. With the same network they are left running.
    if (network != _network)
        _campaigns.ForgetDownloads();
    _usePolling = usePolling;
    _currentLanguage = gamesLanguage;
    _network = std::move(network);
}

void CoreCrmService::Configure(bool usePolling, ICoreNetworkHttp& http, Locale gamesLanguage, std::string serverUrl,
                               HttpHeaders headers)
{
    Configure(usePolling, gamesLanguage, std::make_shared<CrmNetwork>(std::move(serverUrl), http, std::move(headers)));
}

void CoreCrmService::GetUpdateFromCrmBackendModule()
{
    const DeviceInfoExtrasVO device = _deviceInfoService.GetDeviceInfoExtras(false);
    Network().GetContent(_currentLanguage, device.DeviceTypeBaseOnPixelDensity, device.Platform);
}

ICrmCampaignPtr CoreCrmService::GetCampaignForDisplayPoint(const std::string& displayPoint, bool getBackendUpdate)
{
    const CrmCampaignPtr campaign = _campaigns.GetCampaignFor(displayPoint, CrmCampaignState::ReadyToShow);
    // What the poll brings can only serve a later call, so this one answers null at once.
    if (!campaign && getBackendUpdate) {
        PollIf(true);
        return nullptr;
    }
    Update();
    // One that had run out is gone now, and has no picture left to show.
    if (campaign && !_campaigns.Contains(campaign))
        return GetCampaignForDisplayPoint(displayPoint, getBackendUpdate);
    return campaign;
}

void CoreCrmService::Shown(const ICrmCampaignPtr& campaign, const std::string& displayPoint)
{
    ReportState(campaign, displayPoint, &ICrmNetwork::PostShown, CrmCampaignState::Shown);
}

void CoreCrmService::Accepted(const ICrmCampaignPtr& campaign, const std::string& displayPoint, bool getBackendUpdate)
{
    // Update inside ReportState removes the answered campaign, so it is gone before the poll asks
    // for new content.
    ReportState(campaign, displayPoint, &ICrmNetwork::PostAccept, CrmCampaignState::Accepted);
    PollIf(getBackendUpdate);
}

void CoreCrmService::Declined(const ICrmCampaignPtr& campaign, const std::string& displayPoint, bool getBackendUpdate)
{
    ReportState(campaign, displayPoint, &ICrmNetwork::PostReject, CrmCampaignState::Declined);
    PollIf(getBackendUpdate);
}

void CoreCrmService::ContentReceived(const CrmContentPayloadArray& crmContent)
{
    _campaigns.Add(crmContent);
    Update();
}

void CoreCrmService::ImageDownloadSuccess(const std::string& imgData, const CrmCampaignPtr& campaign)
{
    // It may have run out, or given way to its namesake in another language.
    if (!_campaigns.Contains(campaign))
        return;
    // A picture that cannot be written counts as a failed download.
    try {
        _campaigns.StoreImage(*campaign, imgData);
    } catch (const FileException& exception) {
        ImageDownloadFailed(campaign, exception.what());
        return;
    }
    Update();
}

void CoreCrmService::ImageDownloadFailed(const CrmCampaignPtr& campaign, const std::string& errorMessage)
{
    // Update is not called here, so a failing address is not asked again at once. The next Update
    // from elsewhere retries it.
    campaign->State = CrmCampaignState::NewCampaign;
    CoreLogger::ErrorFormat(CoreCrmLoggerEnum::Crm_Service, this,
                            "issues downloading campaign image with error message: {0}", errorMessage);
}

ICrmNetwork& CoreCrmService::Network() const
{
    return Require(_network, "The campaign network");
}

void CoreCrmService::ReportState(const ICrmCampaignPtr& campaign, const std::string& displayPoint, Report report,
                                 CrmCampaignState state)
{
    // A campaign of another implementation throws std::bad_cast here, before anything is reported
    // or changed.
    auto& stored = dynamic_cast<CrmCampaign&>(Require(campaign, "The campaign"));
    (Network().*report)(stored.TargetId(), displayPoint);
    // Once it has left ReadyToShow, the campaign is no longer picked for display.
    stored.State = state;
    Update();
}

void CoreCrmService::PollIf(bool wanted)
{
    if (wanted && _usePolling)
        GetUpdateFromCrmBackendModule();
}

void CoreCrmService::Update()
{
    // Downloads start before the model's pass, so a campaign that the pass sets back to new,
    // because its picture file is missing, waits for the next Update.
    if (_network)
        StartDownloads();
    _campaigns.Update();
}

void CoreCrmService::StartDownloads()
{
    // Walks a copy, because a network that answers at once would call back into this service and
    // could change the list.
    for (const CrmCampaignPtr& campaign : std::vector(_campaigns.Campaigns())) {
        if (campaign->State != CrmCampaignState::NewCampaign)
            continue;
        std::string& url = campaign->_interstitial.ImageUrl;
        // A URL that starts with two slashes has no scheme. The completed one stays in the
        // campaign and is saved with it.
        if (url.starts_with("//"))
            url.insert(0, "https:");
        // Set before the request, so that an immediate answer is not overwritten and a nested
        // Update does not start the download twice.
        campaign->State = CrmCampaignState::Downloading;
        _network->DownloadImageFor(campaign);
    }
}

} // namespace Zavrinto::Core
