#include "zavcore/ui/loaders/UiLoaderResourcesTemplate.h"

#include "engine/assets/Assets.h"
#include "zavcore/ui/loaders/AssetNameUiDefinition.h"

namespace Zavrinto::Core {

using namespace Engine;

Routine UiLoaderResourcesTemplate::LoadUi(const IUiDefinition& view, LoadCallback onComplete)
{
    const auto load = Assets::Instance().LoadAsync<Template>(As<AssetNameUiDefinition>(view).AssetName());
    co_yield load;

    UiPresenter* presenter = load->Result ? CreatePresenter(*load->Result) : nullptr;
    if (load->Result && !presenter)
        LogMissingPresenter();
    onComplete(view, presenter);
}

} // namespace Zavrinto::Core
