#pragma once

#include "zavcore/crm/ICrmNetwork.h"
#include "zavcore/network/ICoreNetworkHttp.h"

namespace Zavrinto::Core {

/// Makes the campaign calls over HTTP. The campaign service owns it; answers that come after its end are dropped.
class CrmNetwork final : public Engine::Owner, public ICrmNetwork {
public:
    CrmNetwork(std::string serverUrl, ICoreNetworkHttp& http, HttpHeaders headers);

    ICrmNetworkCallbacks* Callbacks() const override { return _callbacks; }
    void SetCallbacks(Engine::Handle<ICrmNetworkCallbacks> callbacks) override { _callbacks = std::move(callbacks); }
    void GetContent(Locale currentLocale, const std::string& deviceType, const std::string& platform) override;
    void PostShown(const std::string& targetId, const std::string& displayPoint) override;
    void PostAccept(const std::string& targetId, const std::string& displayPoint) override;
    void PostReject(const std::string& targetId, const std::string& displayPoint) override;
    void DownloadImageFor(const CrmCampaignPtr& campaign) override;

private:
    void OnContent(const std::string& body) const;
    void Report(const char* path, const AcceptRejectShownPayload& payload);
    /// The session's secrets go to the game server only.
    HttpHeaders HeadersFor(const std::string& url) const;

    /// Ends in "/".
    std::string _serverUrl;
    ICoreNetworkHttp& _http;
    HttpHeaders _headers;
    Engine::Handle<ICrmNetworkCallbacks> _callbacks;
    Locale _wantedLocale = Locale::Unknown;
};

} // namespace Zavrinto::Core
