#include "zavcore/ui/loaders/UiLoaderScene.h"

#include "engine/assets/Assets.h"
#include "engine/core/Exceptions.h"
#include "engine/scene/SceneManager.h"
#include "zavcore/ui/UiPresenter.h"
#include "zavcore/ui/loaders/AssetNameUiDefinition.h"

#include <algorithm>

namespace Zavrinto::Core {

using namespace Engine;

namespace {

bool CarriesPresenter(const SceneObject& root)
{
    return root.GetComponent<UiPresenter>() != nullptr;
}

UiPresenter* FindRootPresenter(const Scene& scene)
{
    for (const SceneObject* root : scene.Roots()) {
        if (CarriesPresenter(*root))
            return root->GetComponent<UiPresenter>();
    }
    return nullptr;
}

} // namespace

Routine UiLoaderScene::LoadUi(const IUiDefinition& view, LoadCallback onComplete)
{
    const std::string address = As<AssetNameUiDefinition>(view).AssetName();
    SceneManager& scenes = SceneManager::Instance();
    const auto load = scenes.LoadSceneAsync(address, LoadSceneMode::Additive);
    co_yield load;

    UiPresenter* presenter = load->Result ? FindRootPresenter(*load->Result) : nullptr;
    if (presenter) {
        // The definition that the scene was built from, since assets keep what they made for the whole run.
        std::erase_if(_loaded, [](const Loaded& loaded) { return !loaded.Presenter; });
        _loaded.push_back({presenter, Assets::Instance().Load<SceneDefinition>(address)});
    } else {
        LogMissingPresenter();
    }

    // Whatever the callback does, the scene goes, and takes with it all but the presenter.
    try {
        onComplete(view, presenter);
    } catch (...) {
        if (load->Result)
            scenes.UnloadSceneAsync(load);
        throw;
    }
    if (load->Result)
        scenes.UnloadSceneAsync(load);
}

UiPresenter& UiLoaderScene::Instantiate(UiPresenter& original)
{
    const auto loaded =
        std::ranges::find(_loaded, &original, [](const Loaded& entry) { return entry.Presenter.Get(); });
    if (loaded == _loaded.end() || !loaded->Definition)
        throw InvalidOperationException(original.Object().Name() +
                                        " was not loaded from a scene by this loader, so it can't be copied.");

    const SceneDefinition& definition = *loaded->Definition;
    SceneObject* copy = Scene::BuildOneRoot(definition, CarriesPresenter);
    if (!copy)
        throw InvalidOperationException("The scene " + definition.Name +
                                        " no longer has a root with a UiPresenter, so " + original.Object().Name() +
                                        " can't be copied.");
    copy->SetName(copy->Name() + "(Clone)");
    copy->SetActive(original.Object().IsActiveSelf());
    return *copy->GetComponent<UiPresenter>();
}

} // namespace Zavrinto::Core
