#include "zavcore/ui/loaders/UiLoaderResourcesTemplate.h"

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "zavcore/ui/loaders/AssetNameUiDefinition.h"

namespace Zavrinto::Core {

using namespace Engine;

Routine UiLoaderResourcesTemplate::LoadUi(const IUiDefinition& view, LoadCallback onComplete)
{
    const auto load = Assets::Instance().LoadAsync<Template>(As<AssetNameUiDefinition>(view).AssetName());
    co_yield load;

    // A template that throws counts as a failed load, or its view would be loading for ever.
    UiPresenter* presenter = nullptr;
    const bool built = load->Result && RunGuarded([&] { presenter = CreatePresenter(*load->Result); });
    if (built && !presenter)
        LogMissingPresenter();
    onComplete(view, presenter);
}

} // namespace Zavrinto::Core
