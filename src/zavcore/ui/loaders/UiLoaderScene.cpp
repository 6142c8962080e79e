#include "zavcore/ui/loaders/UiLoaderScene.h"

#include "engine/scene/SceneManager.h"
#include "zavcore/ui/UiPresenter.h"
#include "zavcore/ui/loaders/AssetNameUiDefinition.h"

namespace Zavrinto::Core {

using namespace Engine;

namespace {

UiPresenter* FindRootPresenter(const Scene& scene)
{
    for (const SceneObject* root : scene.Roots()) {
        if (auto* presenter = root->GetComponent<UiPresenter>())
            return presenter;
    }
    return nullptr;
}

} // namespace

Routine UiLoaderScene::LoadUi(const IUiDefinition& view, LoadCallback onComplete)
{
    SceneManager& scenes = SceneManager::Instance();
    const auto load = scenes.LoadSceneAsync(As<AssetNameUiDefinition>(view).AssetName(), LoadSceneMode::Additive);
    co_yield load;

    UiPresenter* presenter = load->Result ? FindRootPresenter(*load->Result) : nullptr;
    if (!presenter)
        LogMissingPresenter();
    onComplete(view, presenter);
    if (load->Result)
        scenes.UnloadSceneAsync(load);
}

} // namespace Zavrinto::Core
