/*
 * Drives a small view factory through loading, instantiation and fallback. The fixture binds the
 * services the factory needs in a child container, and the tests choose when the template is
 * registered, start the factory's coroutine and step the engine until it has finished. Loaded
 * graphics are observed by name through a callback.
 */
#include "game/assets/TemplateViewFactory.h"
#include "modules/clock/Clock.h"
#include "modules/clock/DateTimeProvider.h"
#include "modules/tick/TickProvider.h"
#include "tests/zavcore/support/CoreTest.h"

namespace Testing {

using namespace Engine;
using namespace Zavrinto::Game;
using namespace Zavrinto::Modules;

namespace {

class ShedView final : public Component {
public:
    // Stays empty until the view is injected, which lets a test tell injected views from plain
    // ones.
    Inject<IClock> Clock;
};

class ShedFactory final : public TemplateViewFactory<ShedView> {
    AssetReference TemplateAssetReference() const override { return {"Shed"}; }
};

class TemplateViewFactoryTest : public CoreTest {
protected:
    TemplateViewFactoryTest()
    {
        _services.Bind<TickProvider>().As<ITickProvider>();
        _services.Bind<DateTimeProvider>().As<IDateTimeProvider>();
        _services.Bind<Clock>().As<IClock>();
        _services.Bind<ShedFactory>();
        _services.Start();
    }

    ShedFactory& Factory() { return _services.Resolve<ShedFactory>(); }

    static void RegisterShed()
    {
        // The position set on the root lets a test see whether instantiating under a parent alters
        // it.
        Assets::Instance().RegisterTemplate("Shed", {"Shed", [](SceneObject& root) {
                                                         root.SetLocalPosition({1, 2, 3});
                                                         root.AddComponent<ShedView>();
                                                     }});
    }

    // Initialize on the factory is a coroutine, so it has to be started and then stepped before
    // its result can be checked.
    void Initialize()
    {
        Context().Resolve<Zavrinto::Core::ICoroutineService>().StartCoroutine(Factory().Initialize());
        Step(2);
    }

    void Load(const ShedFactory::AssetLocation& location)
    {
        Factory().LoadAsset(location, {this, [this](const Template& loaded) { _loaded = loaded.Name(); }});
    }

    Container _services{&Context()};
    // Empty until the load callback has run, so an empty string means that nothing has arrived
    // yet.
    std::string _loaded;
};

TEST_F(TemplateViewFactoryTest, MakesViewsOnlyOnceItsTemplateHasLoaded)
{
    SceneObject& parent = SceneObject::Create("Parent");
    Initialize();
    // The template is not registered yet, so the first attempt logs two errors and leaves the
    // factory unable to instantiate. The second attempt below shows that a failed start can be
    // repeated.
    EXPECT_TRUE(TakeError("Could not find AssetLoader (ShedView) asset for reference: Shed"));
    EXPECT_TRUE(TakeError("could not be loaded"));
    EXPECT_THROW(Factory().Instantiate(parent), InvalidOperationException);

    RegisterShed();
    Initialize();
    EXPECT_EQ(Factory().Instantiate(parent).Object().Parent(), &parent);
}

TEST_F(TemplateViewFactoryTest, AViewIsInjectedOnlyWhenAskedAndKeepsItsPlaceUnderItsParent)
{
    SceneObject& parent = SceneObject::Create("Parent");
    // Gives the parent the container that has the clock, so the injected view has something to
    // resolve.
    parent.SetContext(_services);
    parent.SetLocalPosition({10, 0, 0});
    RegisterShed();
    Initialize();

    const ShedView& injected = Factory().Instantiate(parent, true);
    const ShedView& plain = Factory().Instantiate(parent, false);
    EXPECT_EQ(injected.Clock.TryGet(), &_services.Resolve<IClock>());
    EXPECT_EQ(plain.Clock.TryGet(), nullptr);
    for (const ShedView* view : {&injected, &plain}) {
        EXPECT_EQ(view->Object().Parent(), &parent);
        // The template's own position is kept relative to the parent at x 10. Keeping the world
        // position instead would have turned x into -9.
        EXPECT_EQ(view->Object().LocalPosition(), Vector3(1, 2, 3));
    }
    EXPECT_EQ(parent.ChildCount(), 2);
}

TEST_F(TemplateViewFactoryTest, AMissingGraphicIsReplacedByTheFallback)
{
    // A plain name is answered with the fallback before any step, whereas the asset reference
    // below needs steps and logs an error.
    Load("Barn");
    EXPECT_EQ(_loaded, "Fallback for: Barn");

    Load(AssetReference{"Mill"});
    Step(2);
    EXPECT_EQ(_loaded, "Fallback for: Mill");
    EXPECT_TRUE(TakeError("Mill"));
}

TEST_F(TemplateViewFactoryTest, AnArtificialLagHoldsAGraphicBack)
{
    RegisterShed();
    Global<TemplateLoadingLag>().ArtificialLoadingLag = 2;
    Load("Shed");
    // The lag is 2 seconds: nothing has arrived at 1.9, and at 1.9 + 0.3 = 2.2 the graphic is
    // there.
    RunFor(1.9);
    EXPECT_EQ(_loaded, "");
    RunFor(0.3);
    EXPECT_EQ(_loaded, "Shed");
}

} // namespace

} // namespace Testing
