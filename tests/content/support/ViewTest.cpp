/*
 * Sets up a game with its real interface for tests of views. The constructor registers the content
 * and installs the localization, audio and interface bindings; StartViews then starts the economy
 * and waits until the icons and colours have loaded. After that a test can open a view through the
 * interface service, or build a single element on a bare canvas with Show.
 */
#include "tests/content/support/ViewTest.h"

#include "content/Content.h"
#include "content/sounds/Sounds.h"
#include "engine/device/SystemInfo.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "game/features/badges/BadgeNotificationInstaller.h"
#include "game/integration/localization/LocalizationInstaller.h"
#include "game/integration/ui/UiServiceInstaller.h"
#include "game/ui/audio/UiAudioInstaller.h"
#include "game/ui/icons/IconFactory.h"
#include "game/ui/icons/SpriteSheetCatalogue.h"
#include "game/ui/icons/UiConfigurationFactory.h"
#include "game/ui/icons/UiConfigurationsCatalogue.h"
#include "game/ui/registry/UiTemplatesCatalogue.h"
#include "modules/audio/AudioInstaller.h"
#include "tests/game/support/SampleDesign.h"

namespace Testing {

using namespace Engine;
using namespace Zavrinto;
using namespace Zavrinto::Game;

// The driver gets this object's own engine, so its taps and waits act on the same scenes as the
// test.
ViewTest::ViewTest() : EconomyTest(Screens::BoundByTheTest), ViewDriver(static_cast<TestEngine&>(*this))
{
    // Fixed before localization is installed, so the language of the machine does not decide the
    // texts.
    SystemInfo::Instance().Language = SystemLanguage::English;
    // Comes before the bindings, since the audio catalogue below is loaded as one of the
    // registered assets.
    Content::RegisterContent();

    Container& context = Context();
    context.Install<LocalizationInstaller>();
    Modules::AudioInstaller{Content::CreateAudioMixer()}.InstallBindings(context);
    context.BindShared(Assets::Instance().Load<AudioAssetCatalogue>(AudioAssetCatalogue::Address));
    context.Bind<UiTemplatesCatalogue>();
    context.Bind<SpriteSheetCatalogue>();
    context.Bind<UiConfigurationsCatalogue>();
    context.Install<UiServiceInstaller>();
    context.Install<UiAudioInstaller>();
    context.Install<BadgeNotificationInstaller>();
}

void ViewTest::StartViews()
{
    StartViews(SampleDesign());
}

// Call it before a test opens a view, as the lookups of icons and colours rely on the
// configurations loaded here.
void ViewTest::StartViews(const GameDesignResponse& design)
{
    // Stands in for the world: a lawn behind the interface.
    auto& world = SceneObject::Create("Lawn").AddComponent<Camera>();
    world.backgroundColor = Color::Hex(0x7DBE5A);
    // With an empty mask the camera draws no objects, just its background colour, and the low
    // depth puts it behind the others.
    world.cullingMask = 0;
    world.depth = -10;

    StartEconomy(design);
    const RoutineHandle icons = Coroutines().StartCoroutine(Get<IconFactory>().Initialize());
    const RoutineHandle colors = Coroutines().StartCoroutine(Get<UiConfigurationFactory>().Initialize());
    // The two routines run side by side, and both have to end. A timeout fails the test but
    // returns from this function alone, so a fixture constructor that called it still completes.
    ASSERT_TRUE(RunUntil([&] { return !icons.IsRunning() && !colors.IsRunning(); }));
}

void ViewTest::Open(const Core::IUiDefinition& view, const Core::UiLayerDefinition& layer, Core::UiDataPtr data)
{
    Ui().OpenUi(view, layer, std::move(data));
    Settle();
}

// Shows one element without the interface service, on a canvas scaled to the same reference
// resolution that the layers use.
SceneObject& ViewTest::Show(const Content::Element& element)
{
    const Template stage("Stage", [&element](SceneObject& root) {
        root.AddComponent<Canvas>();
        root.AddComponent<CanvasScaler>().ScaleWithScreenSize(UiLayers::ReferenceResolution);
        element.Build(root);
    });
    // The element is built straight under the stage's root, so it is the first child. The lambda
    // holds a reference to the element, which is still valid because the template is instantiated
    // before this returns.
    SceneObject& shown = stage.Instantiate().Child(0);
    Step();
    return shown;
}

} // namespace Testing
