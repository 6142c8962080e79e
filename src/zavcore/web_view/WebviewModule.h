#pragma once

#include "zavcore/modularity/BaseModule.h"
#include "zavcore/web_view/IWebviewService.h"

namespace Zavrinto::Core {

/// Provides the IWebviewService. The module registry owns it.
class WebviewModule final : public BaseModule {
public:
    WebviewModule() : BaseModule("webviewModuleVersion") {}

    void Install() override;

    /// Null before Install.
    const std::shared_ptr<IWebviewService>& WebviewService() const { return _service; }

private:
    std::shared_ptr<IWebviewService> _service;
};

} // namespace Zavrinto::Core
