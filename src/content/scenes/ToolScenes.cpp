/*
 * Defines two developer scenes, one that opens a single view for testing and one that previews
 * quarters in three states. Each has a build function, which creates the camera, a canvas and the
 * tool's controls, and an install function, which fills the container with the services the tool
 * needs. The UI test's install step searches the scene's root objects, so these have to exist
 * before it runs. RegisterToolScenes ties each pair to a scene address.
 */
#include "content/scenes/ToolScenes.h"

#include "content/sounds/Sounds.h"
#include "content/theme/Elements.h"
#include "content/world/RenderStages.h"
#include "engine/assets/Assets.h"
#include "engine/container/Container.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/Toggle.h"
#include "game/assets/AssetCatalogueInstaller.h"
#include "game/devtools/DeveloperToolScenes.h"
#include "game/devtools/UiTestData.h"
#include "game/devtools/tools/QuarterPreviewsGameTool.h"
#include "game/devtools/tools/ToolConsoleActions.h"
#include "game/devtools/tools/UiTestInfo.h"
#include "game/devtools/tools/UiTestPanel.h"
#include "game/devtools/tools/UiTestServiceInstaller.h"
#include "game/devtools/tools/UiTestTool.h"
#include "game/integration/ui/UiServiceInstaller.h"
#include "game/ui/registry/UiLayers.h"
#include "game/ui/registry/UiViews.h"
#include "game/world/Layers.h"
#include "game/world/previews/DelayedImageFadeIn.h"
#include "game/world/previews/ObjectPreviewTargetImage.h"
#include "modules/audio/AudioInstaller.h"

namespace Zavrinto::Content {

using namespace Engine;
using namespace Game;

namespace {

/// A screen-space canvas of its own, outside the UI framework's layers.
SceneObject& ToolCanvas(Scene& scene, std::string name)
{
    // The scaler uses the reference resolution and match value of the game's own UI layers, so
    // that a view is scaled here as it is there.
    SceneObject& root = scene.CreateObject(std::move(name));
    root.AddComponent<Canvas>();
    root.AddComponent<CanvasScaler>().ScaleWithScreenSize(
        UiLayers::ReferenceResolution, ScreenMatchMode::MatchWidthOrHeight, UiLayers::MatchWidthOrHeight());
    return root;
}

void AddToolCamera(Scene& scene)
{
    // These scenes bring no camera of their own otherwise, so this one is marked as the main
    // camera.
    auto& camera = scene.CreateObject("ToolCamera").AddComponent<Camera>();
    camera.isMain = true;
    camera.backgroundColor = Theme::Sky;
}

void BuildUiTest(Scene& scene)
{
    // Comes before any object is created, so that the layers are defined by the time objects could
    // use them.
    LayerUtils::DefineLayers();
    AddToolCamera(scene);
    SceneObject& root = ToolCanvas(scene, "UiTestPanel");
    root.AddComponent<AlertPopupUiTest>();
    Bare<UiTestPanel>(root, [](auto& panel) {
        return Node(
            Row(PrimaryButton("Base.DeveloperTools.OpenView").Named("OpenUi").Into(panel.OpenUiButton))
                .Named("Container")
                .Pin(Anchor::Center)
                .Into(panel.Container),
            Node().Named("SafeArea").Background(Theme::Flat(Theme::Haze)).Fill(40).PassThrough().Into(panel.SafeArea),
            SecondaryButton("Base.DeveloperTools.SafeArea")
                .Named("ToggleSafeArea")
                .Pin(Anchor::BottomRight, {-40, 40})
                .Do([&panel](SceneObject& object) {
                    // Runs while the tree is being put together. The button then calls the panel
                    // through a plain pointer, which holds because both belong to the same canvas
                    // object.
                    object.GetComponent<Button>()->OnClick.Add(&panel, &UiTestPanel::ToggleSafeArea);
                }));
    });
}

// Works out which view is under test from the scene itself: the first root with a UiTestTool on it
// or below it decides, and later ones are ignored. Inactive objects count too, so a marker may be
// switched off.
void InstallUiTest(Container& container)
{
    Modules::AudioInstaller{CreateAudioMixer()}.InstallBindings(container);
    container.Install<AssetCatalogueInstaller>();
    // Without a marker the info is still bound, with its view and data left as they were
    // constructed.
    auto info = std::make_shared<UiTestInfo>();
    for (SceneObject* root : container.GetScene().Roots()) {
        if (const auto* marker = root->GetComponentInChildren<UiTestTool>(Inactive::Include)) {
            // Keeps a pointer to the view and not a copy, so the view has to outlive the info.
            info->UiDefinition = &marker->View();
            // The data is looked up by the view's name and is given the container, which by now
            // holds the audio and asset bindings but not yet the info or the UI test services.
            info->UiData = UiTestData::Make(marker->View().Name(), container);
            break;
        }
    }
    container.BindShared(info);
    container.Install<UiTestServiceInstaller>();
}

/// A fade-in that drives the graphic on its own object.
void FadesItsGraphic(SceneObject& object)
{
    // The graphic has to be on the object already, so this is applied after the element has been
    // given one, as with the RawImage below. Applying it twice reuses the component.
    object.GetOrAddComponent<DelayedImageFadeIn>().image = object.GetComponent<Graphic>();
}

// One framed preview, 300 in size, whose component is handed to the caller through the field. A
// loading tint and the picture lie over each other, both filling the frame and each with a fade of
// its own. The picture's element is stored twice, as the preview's target and as its image.
Element PreviewImage(Handle<QuarterPreviewTargetImage>& field, std::string name)
{
    return Widget<QuarterPreviewTargetImage>([](QuarterPreviewTargetImage& preview) {
               preview.rendererTemplate = QuarterPreviewStage();
               const auto material = [](Color color) {
                   // Cloned before it is coloured, since a colour set on the material itself would
                   // reach whatever else uses it. Every preview makes three clones, so the tool's
                   // three previews make nine.
                   auto made = Material::Create("Ui")->Clone();
                   made->SetColor("_Color", color);
                   return made;
               };
               // The state is told by brightness: full white for built, an even grey of 0.8 for
               // unlocked, and a darker, slightly blue 0.45 for locked.
               preview.builtMaterial = material(Colors::White);
               preview.unlockedMaterial = material(Color{0.8f, 0.8f, 0.8f, 1});
               preview.lockedMaterial = material(Color{0.45f, 0.45f, 0.5f, 1});
               return Stack(
                          Tint(Theme::Haze).Named("Loading").Fill().Do(FadesItsGraphic).Into(preview.loadingIndicator),
                          Element("Image")
                              .With<RawImage>()
                              .Fill()
                              .Do(FadesItsGraphic)
                              .Into(preview.imageTarget)
                              .Into(preview.image))
                   .Background(Theme::Well)
                   .Size(300);
           })
        .Named(std::move(name))
        .Into(field);
}

// All controls sit in one centred column, and Into hands each one to the field through which the
// tool works with it. The three previews stand side by side, so that the same quarter can be
// compared in its states.
void BuildQuarterPreview(Scene& scene)
{
    LayerUtils::DefineLayers();
    AddToolCamera(scene);
    SceneObject& root = ToolCanvas(scene, "QuarterPreviews");
    Bare<QuarterPreviewsGameTool>(root, [](auto& tool) {
        return Node(
            Column(ChoiceField().Named("Quarter").Width(700).Into(tool.quarterDropDown),
                   Row(SecondaryButton("Base.DeveloperTools.PreviousQuarter")
                           .Named("PreviousQuarter")
                           .Into(tool.previousQuarterButton),
                       SecondaryButton("Base.DeveloperTools.NextQuarter")
                           .Named("NextQuarter")
                           .Into(tool.nextQuarterButton)),
                   Row(SecondaryButton("Base.DeveloperTools.PreviousLevel")
                           .Named("PreviousLevel")
                           .Into(tool.previousLevelButton),
                       Heading().Named("Level").Into(tool.levelName),
                       SecondaryButton("Base.DeveloperTools.NextLevel").Named("NextLevel").Into(tool.nextLevelButton)),
                   Row(PreviewImage(tool.previewTargetImage1, "Built"),
                       PreviewImage(tool.previewTargetImage2, "Unlocked"),
                       PreviewImage(tool.previewTargetImage3, "Locked")),
                   Row(PrimaryButton("Base.DeveloperTools.Refresh").Named("Refresh").Into(tool.refreshButton),
                       Checkbox().Named("AutoUpdate").Into(tool.autoUpdateToggle),
                       Label("Base.DeveloperTools.AutoUpdate")))
                .Named("Tool")
                .Gap(Theme::Gap)
                .Pin(Anchor::Center));
    });
}

// Nothing is read from the scene here, unlike in the UI test: the tool gets the regular UI
// services and the console actions.
void InstallQuarterPreview(Container& container)
{
    Modules::AudioInstaller{CreateAudioMixer()}.InstallBindings(container);
    container.Install<AssetCatalogueInstaller>();
    container.Install<UiServiceInstaller>();
    container.Bind<ToolConsoleActions>();
}

} // namespace

// Has to run before either scene is loaded by its address. Only a factory is stored, so no object
// or binding is made until a scene is asked for.
void RegisterToolScenes()
{
    Assets::Instance().Register<SceneDefinition>(DeveloperToolScenes::UiTest, [] {
        return SceneDefinition{.Name = DeveloperToolScenes::UiTest, .Build = BuildUiTest, .Install = InstallUiTest};
    });
    Assets::Instance().Register<SceneDefinition>(DeveloperToolScenes::QuarterPreview, [] {
        return SceneDefinition{.Name = DeveloperToolScenes::QuarterPreview,
                               .Build = BuildQuarterPreview,
                               .Install = InstallQuarterPreview};
    });
}

} // namespace Zavrinto::Content
