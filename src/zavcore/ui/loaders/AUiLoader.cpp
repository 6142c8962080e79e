#include "zavcore/ui/loaders/AUiLoader.h"

#include "engine/scene/SceneObject.h"
#include "zavcore/logger/CoreLogger.h"
#include "zavcore/ui/UiPresenter.h"
#include "zavcore/ui/loaders/UiServiceLoggerTags.h"

namespace Zavrinto::Core {

using namespace Engine;

void AUiLoader::UnloadUi(UiPresenter& presenter)
{
    presenter.Object().Destroy();
}

UiPresenter& AUiLoader::Instantiate(UiPresenter& original)
{
    const Template& source = original.Object().Source();
    if (!source)
        throw InvalidOperationException(original.Object().Name() +
                                        " was not made from a template, so it can't be copied.");

    SceneObject& copy = Build(source);
    auto* presenter = copy.GetComponent<UiPresenter>();
    if (!presenter) {
        copy.DestroyImmediate();
        throw InvalidOperationException("The copy of " + original.Object().Name() + " has no UiPresenter.");
    }
    copy.SetActive(original.Object().IsActiveSelf());
    return *presenter;
}

SceneObject& AUiLoader::Build(const Template& source)
{
    return source.InstantiateInactive(nullptr);
}

UiPresenter* AUiLoader::CreatePresenter(const Template& source)
{
    SceneObject& instance = Build(source);
    auto* presenter = instance.GetComponent<UiPresenter>();
    if (presenter)
        instance.SetActive(true);
    else
        instance.Destroy();
    return presenter;
}

void AUiLoader::LogMissingPresenter()
{
    CoreLogger::Error(UiServiceLoggerTags::UiService, "The loaded SceneObject does not have a UiPresenter component");
}

} // namespace Zavrinto::Core
