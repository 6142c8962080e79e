#pragma once

#include "zavcore/crm/CrmCampaign.h"
#include "zavcore/crm/CrmPayloads.h"

#include <string_view>

namespace Zavrinto::Core {

/// The stored campaigns, their pictures and the choice among them. The campaign service owns it.
/// Its files are a cache of what the server has, so a damaged or unwritable one is only logged.
class CrmCampaignsModel {
public:
    static CrmCampaignsModel CreateFromFile();

    /// In order of arrival.
    const std::vector<CrmCampaignPtr>& Campaigns() const { return _campaigns; }
    bool Contains(const CrmCampaignPtr& campaign) const;
    /// The smallest priority wins, then the earliest end, then the first to arrive. Null when there is none.
    CrmCampaignPtr GetCampaignFor(std::string_view displayPoint, CrmCampaignState state) const;

    /// A target id that is stored already is left as it is.
    void Add(const CrmContentPayloadArray& content);
    /// Throws Engine::FileException.
    void StoreImage(CrmCampaign& campaign, std::string_view bytes);
    /// For when the running downloads will never report back.
    void ForgetDownloads();
    /// Removes what is answered or over, loads one more picture for each display point, and saves.
    void Update();
    void Wipe();

    std::string ToString() const;

private:
    void Load(std::string_view json);
    void Append(CrmCampaign campaign);
    void Remove(const CrmCampaignPtr& campaign);
    void RemoveDeprecated();
    void CacheImage(const CrmCampaignPtr& campaign);
    void Save() const;

    std::vector<CrmCampaignPtr> _campaigns;
    /// In order of first appearance. It only grows.
    std::vector<std::string> _displayPoints;
};

} // namespace Zavrinto::Core
