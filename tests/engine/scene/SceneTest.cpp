/*
 * Checks scene, asset and hierarchy behaviour by comparing a text log with the exact order of
 * events. Probe and Service append to one Trace that is bound in the persistent scene's context,
 * and Take reads and empties it between phases. Loads and destruction are requested first and take
 * effect in a later Step, so the tests look at the state on both sides of that call. Errors a test
 * provokes are collected with TakeError or TakeErrors.
 */
#include "engine/assets/Assets.h"
#include "engine/container/Container.h"
#include "engine/core/Exceptions.h"
#include "engine/scene/SceneManager.h"
#include "tests/engine/support/TestEngine.h"

namespace Engine {
namespace {

struct Trace {
    std::string Text;
};

// Logs each lifecycle hook with the label in front, so label "b:" gives "b:awake ". Awake already
// writes through the injected trace, so injection has to come before the first hook.
struct Probe final : Component {
    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void Update() override { Note("update"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void Note(const char* hook) { trace->Text += label + hook + " "; }

    Inject<Trace> trace;
    std::string label;
};

// Even the destructor writes to Log, so the Trace must outlive the service. Binding it in the
// persistent scene gives that, while the service itself belongs to the context of a loaded scene.
struct Service final : IInitializable, IDisposable {
    explicit Service(Trace& trace) : Log(trace) {}
    ~Service() override { Log.Text += "freed "; }
    void Initialize() override { Log.Text += "initialize "; }
    void Dispose() override { Log.Text += "dispose "; }

    Trace& Log;
};

struct Scenes : Testing::EngineTest {
    Scenes() { scenes.PersistentScene().Context().Bind<Trace>(); }
    // Leaves an empty text behind, so each expectation covers just what happened since the
    // previous call.
    std::string Take() { return std::exchange(scenes.PersistentScene().Context().Resolve<Trace>().Text, {}); }

    SceneManager& scenes = SceneManager::Instance();
};

TEST_F(Scenes, ATemplateWakesWholeAndIsDestroyedAtTheSafePoint)
{
    const Template lamp("Lamp", [](SceneObject& root) { root.CreateChild("Bulb").AddComponent<Probe>().label = "b:"; });
    const Handle root = &lamp.Instantiate();
    const Handle probe = root->GetComponentInChildren<Probe>();
    EXPECT_EQ(Take(), "b:awake b:enable ");
    EXPECT_EQ(scenes.Find("Lamp(Clone)/Bulb"), &probe->Object());

    root->SetActive(false);
    // This step runs while the root is inactive. It adds neither start nor update to the log, and
    // Find does not see the bulb.
    Step();
    EXPECT_FALSE(scenes.Find("Bulb"));
    root->SetActive(true);
    root->Destroy();
    // Destroy takes effect late: the probe is still alive here and gets its start and update in
    // the next step before disable and destroy. After that step the handle tests false and access
    // through it throws.
    EXPECT_TRUE(probe);
    Step();
    EXPECT_EQ(Take(), "b:disable b:enable b:start b:update b:disable b:destroy ");
    EXPECT_FALSE(probe);
    EXPECT_THROW(probe->SetEnabled(true), MissingReferenceException);
}

TEST_F(Scenes, ReloadingEndsTheOldContextsBeforeTheNewOneIsBuilt)
{
    Assets::Instance().Register<SceneDefinition>("Main", [] {
        // The probe is disabled while the scene is still being built, before any hook has run. The
        // log therefore shows awake without enable, and later destroy without disable.
        return SceneDefinition{"Main",
                               [](Scene& scene) { scene.CreateObject("A").AddComponent<Probe>().SetEnabled(false); },
                               [](Container& context) { context.Bind<Service>(); }};
    });
    const auto first = scenes.LoadSceneAsync("Main", LoadSceneMode::Single);
    EXPECT_FALSE(first->IsDone());
    Step();
    EXPECT_EQ(Take(), "awake initialize ");
    const Handle extra = &scenes.LoadSceneNow({"Extra"}, LoadSceneMode::Additive);
    // Extra binds nothing of its own, so the same Service that Main bound is found from its
    // context.
    EXPECT_EQ(&extra->Context().Resolve<Service>(), &first->Result->Context().Resolve<Service>());

    scenes.LoadSceneAsync("Main", LoadSceneMode::Single);
    Step();
    // The old service is disposed while its scene's objects still exist, then they are destroyed,
    // then it is freed. The new scene's awake and initialize come after all of that.
    EXPECT_EQ(Take(), "dispose destroy freed awake initialize ");
    // The single load ended the additive scene too, and the finished operation does not keep its
    // old result alive.
    EXPECT_FALSE(first->Result || extra);
    EXPECT_EQ(scenes.CountObjects(), 1);
}

TEST_F(Scenes, OneRootOfADefinitionIsBuiltAgainAsleepAndTheRestGoes)
{
    // Being static, the vector can be used by the build function without a capture. The handles
    // turn false when their objects are destroyed, which shows which roots survived.
    static std::vector<Handle<SceneObject>> built;
    const SceneDefinition stage{"Stage", [](Scene& scene) {
                                    built.emplace_back(&scene.CreateObject("Backdrop"));
                                    built.back()->AddComponent<Probe>().label = "x:";
                                    built.emplace_back(&scene.CreateObject("Lamp"));
                                    built.back()->CreateChild("Bulb").AddComponent<Probe>().label = "b:";
                                }};
    Scene& loaded = scenes.LoadSceneNow(stage, LoadSceneMode::Additive);
    for (const SceneObject* root : loaded.Roots())
        EXPECT_FALSE(root->Source()) << root->Name() << " would build its whole scene again";
    Take();
    // Emptied so that the next build fills it from index 0 again: Backdrop at 0, Lamp at 1.
    built.clear();
    const int objects = scenes.CountObjects();

    // The build function runs in full and makes both roots; the predicate then picks the one to
    // keep. The kept root moves to the main scene and stays inactive, so its probe logs nothing
    // until SetActive.
    SceneObject* lamp = Scene::BuildOneRoot(stage, [](const SceneObject& root) { return root.Name() == "Lamp"; });
    ASSERT_NE(lamp, nullptr);
    EXPECT_EQ(lamp, built.at(1).Get());
    EXPECT_FALSE(built.at(0)) << "the other roots go with the scene they were built in";
    EXPECT_EQ(&lamp->GetScene(), &scenes.MainScene());
    EXPECT_FALSE(lamp->IsActiveSelf());
    // Two more objects, the Lamp and its Bulb; the Backdrop is gone again.
    EXPECT_EQ(scenes.CountObjects(), objects + 2);
    EXPECT_EQ(Take(), "");
    lamp->SetActive(true);
    EXPECT_EQ(Take(), "b:awake b:enable ") << "injected from a context that outlives the scene it was built in";

    built.clear();
    // With no match both roots are still built, then dropped, and the result is null. The count
    // stays at the two objects kept from the call before.
    EXPECT_EQ(Scene::BuildOneRoot(stage, [](const SceneObject&) { return false; }), nullptr);
    EXPECT_EQ(built.size(), 2u);
    EXPECT_FALSE(built[0] || built[1]);
    EXPECT_EQ(scenes.CountObjects(), objects + 2);
    Step();
    EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(Scenes, LoadsFailAloudAndNeverCallADeadOwner)
{
    Assets::Instance().Register<int>("answer", [] { return 42; });
    auto mortal = std::make_unique<Owner>();
    int answer = 0;
    // The load is still due when its owner dies below, so FAIL would run here if a dead owner were
    // called.
    Assets::Instance().LoadAsync<int>("answer", {mortal.get(), [] { FAIL(); }});
    Assets::Instance().LoadAsync<int>("answer", {this, [&](std::shared_ptr<int> value) { answer = *value; }});
    const auto scene = scenes.LoadSceneAsync("nowhere", LoadSceneMode::Additive);
    const auto wrongType = Assets::Instance().LoadAsync<Template>("answer");
    mortal.reset();
    Step();

    EXPECT_EQ(answer, 42);
    EXPECT_EQ(scene->Status(), AsyncStatus::Failed);
    EXPECT_EQ(wrongType->Status(), AsyncStatus::Failed);
    // One error for the unknown scene and one for asking for an int as a Template.
    EXPECT_EQ(TakeErrors().size(), 2u);
}

TEST_F(Scenes, ASceneLoadThatThrowsSomethingElseFailsAndTheNextGoesOn)
{
    Assets::Instance().Register<SceneDefinition>("Broken",
                                                 [] { return SceneDefinition{"Broken", [](Scene&) { throw 7; }}; });
    Assets::Instance().Register<SceneDefinition>("Fine", [] { return SceneDefinition{"Fine"}; });
    const auto broken = scenes.LoadSceneAsync("Broken", LoadSceneMode::Additive);
    const auto fine = scenes.LoadSceneAsync("Fine", LoadSceneMode::Additive);
    Step();

    EXPECT_EQ(broken->Status(), AsyncStatus::Failed);
    EXPECT_TRUE(fine->Succeeded());
    EXPECT_TRUE(TakeError("The scene Broken could not be loaded"));
    EXPECT_EQ(scenes.Scenes().size(), 2u);
}

TEST_F(Scenes, AnAssetThatThrowsSomethingElseFailsAndTheOthersDueGoOn)
{
    Assets::Instance().Register<int>("broken", []() -> int { throw 7; });
    Assets::Instance().Register<int>("answer", [] { return 42; });
    std::string heard;
    Assets::Instance().LoadFailed.Add(this, [&](const std::string& address, const std::exception& exception) {
        heard = address + ": " + exception.what();
    });
    const auto broken = Assets::Instance().LoadAsync<int>("broken");
    const auto answer = Assets::Instance().LoadAsync<int>("answer");
    Step();

    EXPECT_EQ(broken->Status(), AsyncStatus::Failed);
    // The listener takes a std::exception, so the thrown 7 reaches it as one with a substitute
    // text.
    EXPECT_EQ(heard, std::string("broken: ") + UnknownExceptionText);
    ASSERT_TRUE(answer->Succeeded());
    EXPECT_EQ(*answer->Result, 42);
}

TEST_F(Scenes, ALogListenerThatThrowsOnAFailedLoadLeavesTheOtherDueLoadsToComplete)
{
    Assets::Instance().Register<int>("answer", [] { return 42; });
    bool thrown = false;
    Runtime::Current().Logged.Add(this, [&](LogType type, const std::string&) {
        // The exchange lets the listener throw on the first error only, so later errors, such as
        // the one about its own failure, can be logged without another throw.
        if (type == LogType::Error && !std::exchange(thrown, true))
            throw std::runtime_error("the listener failed");
    });
    const auto missing = Assets::Instance().LoadAsync<int>("missing");
    const auto answer = Assets::Instance().LoadAsync<int>("answer");
    Step();

    EXPECT_TRUE(thrown);
    EXPECT_EQ(missing->Status(), AsyncStatus::Failed);
    ASSERT_TRUE(answer->Succeeded());
    EXPECT_EQ(*answer->Result, 42);
    EXPECT_TRUE(TakeError("\"missing\" could not be loaded"));
    EXPECT_TRUE(TakeError("the listener failed"));
}

TEST_F(Scenes, ReparentingKeepsTheChosenPose)
{
    SceneObject& parent = SceneObject::Create("Parent");
    parent.SetPosition({10, 0, 0});
    parent.SetRotation(Euler(0, 90, 0));
    parent.SetLocalScale(Vector3(2));
    SceneObject& child = SceneObject::Create("Child");
    child.SetPosition({0, 0, 1});

    child.SetParent(&parent);
    // The child keeps its local pose: (0, 0, 1) is scaled to (0, 0, 2), turned by 90 degrees about
    // y to (2, 0, 0), and moved by the parent's (10, 0, 0) to (12, 0, 0).
    EXPECT_LT(glm::distance(child.Position(), Vector3(12, 0, 0)), 1e-4f);
    child.SetParent(nullptr, Keep::WorldPose);
    EXPECT_LT(glm::distance(child.LocalPosition(), Vector3(12, 0, 0)), 1e-4f);
    // Without a parent the local pose is the world pose, so the parent's turn now shows in the
    // child itself: forward points right.
    EXPECT_LT(glm::distance(child.Forward(), Axis::Right), 1e-4f);
}

} // namespace
} // namespace Engine
