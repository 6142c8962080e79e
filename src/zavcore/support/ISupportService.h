#pragma once

#include "zavcore/support/SupportLinks.h"
#include "zavcore/web_view/IWebviewService.h"

#include <cstdint>
#include <memory>

namespace Zavrinto::Core {

class ISupportNetwork;

/// Follows a support page from the request for its address to the closing of its view.
class ISupportGameCallbacks : public IWebviewGameCallbacks {
public:
    /// `errorCode` is the HTTP status, and `response` the answer's body.
    virtual void OnFailedToRetrieveSupportUrl(const std::string& errorMessage, std::int64_t errorCode,
                                              const std::string& response) = 0;
};

/// Asks the game server for a support page and shows it in the web view. Of overlapping requests, the last one's
/// arguments apply to all.
class ISupportService {
public:
    virtual ~ISupportService() = default;

    virtual void Configure(Engine::Handle<ISupportGameCallbacks> gameCallbacks,
                           std::shared_ptr<ISupportNetwork> supportNetwork, std::string backendUrl,
                           SupportUrlRequestModel client) = 0;
    /// Both throw before Configure. With `showExitButton` the page shows its own way out.
    virtual void OpenSupportLink(Engine::Rect rect, SupportLinks supportLink, bool showExitButton) = 0;
    virtual void OpenSupportLink(const Engine::RectTransform& rectTransform, SupportLinks supportLink,
                                 bool showExitButton) = 0;
    virtual void CloseSupportLink() = 0;
    virtual void SetVisibility(bool visible) = 0;
};

} // namespace Zavrinto::Core
