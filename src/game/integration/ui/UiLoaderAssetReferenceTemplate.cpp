#include "game/integration/ui/UiLoaderAssetReferenceTemplate.h"

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "game/integration/ui/AssetReferenceUiDefinition.h"

#include "engine/container/Container.h"

namespace Zavrinto::Game {

using namespace Engine;

Routine UiLoaderAssetReferenceTemplate::LoadUi(const Core::IUiDefinition& view, LoadCallback onComplete)
{
    const auto load =
        Assets::Instance().LoadAsync<Template>(As<AssetReferenceUiDefinition>(view).AssetReference().Address);
    co_yield load;

    // A template that throws counts as a failed load, or its view would be loading for ever.
    Core::UiPresenter* presenter = nullptr;
    const bool built = load->Result && RunGuarded([&] { presenter = CreatePresenter(*load->Result); });
    if (!built)
        Log::Error("Could not load: " + view.ToString() + " Check UiTemplateCatalogue for missing references.");
    else if (!presenter)
        Log::Error("The loaded SceneObject for definition " + view.ToString() +
                   " does not have a UiPresenter component");
    onComplete(view, presenter);
}

SceneObject& UiLoaderAssetReferenceTemplate::Build(const Template& source)
{
    // An instance takes its context from the parent that it is built under.
    SceneObject& nursery = _diContainer.GetScene().CreateObject("UiLoader");
    nursery.SetContext(_diContainer);
    nursery.Destroy();

    SceneObject& instance = source.InstantiateInactive(&nursery);
    instance.SetParent(nullptr);
    return instance;
}

} // namespace Zavrinto::Game
