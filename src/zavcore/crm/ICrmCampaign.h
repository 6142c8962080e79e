#pragma once

#include <memory>
#include <string>

namespace Engine {
class Texture;
}

namespace Zavrinto::Core {

/// A campaign's full-screen picture.
struct CrmInterstitial {
    /// In memory only, from when the campaign is ready to show until it is removed.
    std::shared_ptr<Engine::Texture> Image;
    std::string ImageUrl;
    /// Empty until the picture is saved.
    std::string ImagePath;
    std::string DeviceSize;
};

/// An offer that the server wants the player to see.
class ICrmCampaign {
public:
    virtual ~ICrmCampaign() = default;

    virtual const std::string& Id() const = 0;
    /// What tells campaigns apart, also in reports.
    virtual const std::string& TargetId() const = 0;
    virtual const CrmInterstitial& Interstitial() const = 0;
    /// The name of what the game does when the player accepts.
    virtual const std::string& CallToAction() const = 0;
    virtual int RemainingActiveTimeInSeconds() const = 0;
    /// Whether it counts as accepted as soon as it is shown.
    virtual bool IsAcceptOnView() const = 0;
};

using ICrmCampaignPtr = std::shared_ptr<ICrmCampaign>;

} // namespace Zavrinto::Core
