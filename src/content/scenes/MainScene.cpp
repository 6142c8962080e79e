/*
 * Registers the main scene as a definition with one callback that fills it with objects and one
 * that installs its bindings. The preview camera ties the two together: building adds it, and
 * installing looks it up by name to hand it to the main context. The scene therefore has to be
 * built before it is installed.
 */
#include "content/scenes/MainScene.h"

#include "content/sounds/Sounds.h"
#include "content/views/LoadingViews.h"
#include "content/world/RenderStages.h"
#include "engine/assets/Assets.h"
#include "engine/container/Container.h"
#include "engine/core/Exceptions.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "game/assets/AssetCatalogueInstaller.h"
#include "game/features/input_restriction/view/TutorialPresenter.h"
#include "game/shell/ApplicationService.h"
#include "game/shell/installers/MainContextInstaller.h"
#include "game/world/Layers.h"
#include "modules/audio/AudioInstaller.h"

namespace Zavrinto::Content {

using namespace Engine;
using namespace Game;

namespace {

// Has to match the name of the object that AddPreviewCamera creates; a mismatch surfaces only
// during installation, as an exception.
constexpr char PreviewCameraName[] = "PreviewCamera";

void Build(Scene& scene)
{
    LayerUtils::DefineLayers();
    BuildInitialLoadingScreen(scene.CreateObject("InitialLoadingScreen"));
    scene.CreateObject("TutorialPresenter").AddComponent<TutorialPresenter>();
    AddBillboardStage(scene);
    AddPreviewCamera(scene);
}

// Searches the roots only, so the camera's object must not be moved under a parent.
Camera& PreviewCameraOf(const Scene& scene)
{
    for (SceneObject* root : scene.Roots()) {
        if (root->Name() == PreviewCameraName)
            return Require(root->GetComponent<Camera>(), "The preview camera");
    }
    throw MissingReferenceException("The main scene has no preview camera.");
}

void Install(Container& container)
{
    Modules::AudioInstaller{CreateAudioMixer()}.InstallBindings(container);
    container.Install<AssetCatalogueInstaller>();
    MainContextInstaller{PreviewCameraOf(container.GetScene())}.InstallBindings(container);
}

} // namespace

void RegisterMainScene()
{
    Assets::Instance().Register<SceneDefinition>(ApplicationService::MainScene, [] {
        return SceneDefinition{.Name = ApplicationService::MainScene, .Build = Build, .Install = Install};
    });
}

} // namespace Zavrinto::Content
