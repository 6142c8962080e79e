#pragma once

#include "zavcore/crm/ICrmCampaign.h"
#include "zavcore/localization/Locale.h"
#include "zavcore/network/ICoreNetworkHttp.h"

namespace Zavrinto::Core {

class ICrmNetwork;

/// Fetches the server's campaigns, keeps them on disk, and picks one for a display point of the game.
/// Whatever talks to the server throws before Configure.
class ICrmService {
public:
    virtual ~ICrmService() = default;

    /// Drops every campaign and fetches those of the new language.
    virtual void ChangeLanguage(Locale gamesNewLanguage) = 0;
    /// Without `usePolling`, each `getBackendUpdate` below is ignored.
    virtual void Configure(bool usePolling, Locale gamesLanguage, std::shared_ptr<ICrmNetwork> network) = 0;
    virtual void Configure(bool usePolling, ICoreNetworkHttp& http, Locale gamesLanguage, std::string serverUrl,
                           HttpHeaders headers) = 0;
    virtual void GetUpdateFromCrmBackendModule() = 0;
    /// One whose picture is in memory, or null. `getBackendUpdate` fetches when there is none.
    virtual ICrmCampaignPtr GetCampaignForDisplayPoint(const std::string& displayPoint, bool getBackendUpdate) = 0;

    /// These report to the server, and throw std::bad_cast for a campaign that this service did not make.
    /// A shown campaign is not offered again; an accepted or declined one is removed.
    virtual void Shown(const ICrmCampaignPtr& campaign, const std::string& displayPoint) = 0;
    virtual void Accepted(const ICrmCampaignPtr& campaign, const std::string& displayPoint, bool getBackendUpdate) = 0;
    virtual void Declined(const ICrmCampaignPtr& campaign, const std::string& displayPoint, bool getBackendUpdate) = 0;

    virtual void SaveData() = 0;
};

} // namespace Zavrinto::Core
