#pragma once

#include "zavcore/modularity/BaseModule.h"
#include "zavcore/shop/IShopService.h"

namespace Zavrinto::Core {

/// Provides the IShopService, on top of the payment bridge. The module registry owns it.
class ShopModule final : public BaseModule {
public:
    ShopModule();

    void VerifyDependencies(IModuleGetter& moduleList) override;

    /// Null until the registry is ready.
    const std::shared_ptr<IShopService>& ShopService() const { return _service; }

private:
    std::shared_ptr<IShopService> _service;
};

} // namespace Zavrinto::Core
