#include "zavcore/web_view/WebviewModule.h"

#include "zavcore/modularity/ModularityUtils.h"
#include "zavcore/web_view/WebviewService.h"

namespace Zavrinto::Core {

void WebviewModule::Install()
{
    _service = std::make_shared<Core::WebviewService>(ModularityUtils::CreateModularityChild("WebviewModule"));
}

} // namespace Zavrinto::Core
