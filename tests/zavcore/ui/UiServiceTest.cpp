#include "zavcore/ui/UiService.h"

#include "engine/assets/Assets.h"
#include "engine/core/Strings.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "tests/zavcore/support/CoreTest.h"
#include "zavcore/ui/IUiPresenterAnimation.h"
#include "zavcore/ui/SubPresenter.h"
#include "zavcore/ui/UiPresenter.h"
#include "zavcore/ui/UiRoot.h"
#include "zavcore/ui/UiServiceSettings.h"
#include "zavcore/ui/loaders/AssetNameUiDefinition.h"
#include "zavcore/ui/loaders/UiLoaderResourcesTemplate.h"
#include "zavcore/ui/loaders/UiLoaderScene.h"

namespace Zavrinto::Core {
namespace {

using namespace Engine;

struct Note : IUiData {
    std::string Text;
};

struct OtherRecord : IUiData {};

struct Journal {
    std::vector<std::string> Entries;
};

void Write(std::string entry)
{
    Global<Journal>().Entries.push_back(std::move(entry));
}

std::string TakeJournal()
{
    return Strings::Join(std::exchange(Global<Journal>().Entries, {}), " ");
}

class NotePresenter final : public TypedUiPresenter<Note> {
    void OnLoaded() override { Write("loaded"); }
    void OnOpening() override { Write("opening"); }
    void OnOpened() override { Write("opened"); }
    void OnSetInitialData() override { Write("data:" + (HasUiData() ? UiData().Text : "")); }
    void OnClosing() override { Write("closing"); }
    void OnClosed() override { Write("closed"); }
    void OnUnloaded() override { Write("unloaded"); }
};

class Part final : public SubPresenter {
    void OnLoaded() override { Write("sub"); }
    void OnOpening() override { Write("sub"); }
    void OnOpened() override { Write("sub"); }
    void OnClosing() override { Write("sub"); }
    void OnClosed() override { Write("sub"); }
    void OnUnloaded() override { Write("sub"); }
};

struct HeldAnimation final : Component, IUiPresenterAnimation {
    void PlayOpenAnimation(Callback<> onComplete) override { EndOpening = onComplete; }
    void PlayCloseAnimation(Callback<> onComplete) override { EndClosing = onComplete; }

    Callback<> EndOpening;
    Callback<> EndClosing;
};

UiLayerDefinition LayerAt(int ordinal, RenderMode mode = RenderMode::ScreenSpaceCamera)
{
    return {"Layer", ordinal, {1080, 1920}, 0.0f, mode, ScreenMatchMode::MatchWidthOrHeight};
}

const UiLayerDefinition Front = LayerAt(0);
const UiLayerDefinition Back = LayerAt(18);
const UiLayerDefinition Overlay = LayerAt(9, RenderMode::ScreenSpaceOverlay);
const AssetNameUiDefinition Modal{"Plain", OpenBehaviour::Modal};
const AssetNameUiDefinition Queued{"Plain", OpenBehaviour::Queued};
const AssetNameUiDefinition Stacked{"Plain", OpenBehaviour::Stacked};
const AssetNameUiDefinition WithPart{"WithPart", OpenBehaviour::Modal};
const AssetNameUiDefinition Animated{"Animated", OpenBehaviour::Modal};

class UiServiceTest : public Testing::CoreTest {
protected:
    UiServiceTest()
    {
        Register("Plain", [](SceneObject& root) { root.AddComponent<NotePresenter>(); });
        Register("Animated", [](SceneObject& root) {
            root.AddComponent<NotePresenter>();
            root.AddComponent<HeldAnimation>();
        });
        Register("WithPart", [](SceneObject& root) {
            root.AddComponent<NotePresenter>();
            root.CreateChild("Hidden").AddComponent<Part>().Object().SetActive(false);
        });

        Context().BindShared(std::make_shared<UiServiceSettings>(UiServiceSettings{5, 10, true, true}));
        Context().BindComponent<UiRoot>();
        Context().Bind<UiLoaderResourcesTemplate>().As<IUiLoader>();
        Context().Bind<UiService>().As<IUiService>();
    }

    static void Register(const std::string& address, Template::Builder build)
    {
        Assets::Instance().RegisterTemplate(address, {address, std::move(build)});
    }

    static std::vector<NotePresenter*> Shown() { return SceneManager::Instance().FindObjectsOfType<NotePresenter>(); }

    IUiService& Ui() { return Context().Resolve<IUiService>(); }
    void Open(const IUiDefinition& view, const char* text) { Ui().OpenUi(view, Back, Note{.Text = text}); }
    void Load() { Step(3); }

    void JournalEvents()
    {
        Ui().UiLoaded.Add(this, [] { Write("LOADED"); });
        Ui().UiOpened.Add(this, [] { Write("OPENED"); });
        Ui().UiClosed.Add(this, [] { Write("CLOSED"); });
    }
};

TEST_F(UiServiceTest, HooksRunInOrderWithoutAnAnimation)
{
    JournalEvents();
    Open(WithPart, "A");
    Load();
    EXPECT_EQ(TakeJournal(), "loaded sub LOADED OPENED sub opening opened sub data:A");

    Ui().CloseUi(WithPart, Back);
    EXPECT_EQ(TakeJournal(), "sub closing closed sub CLOSED");

    Ui().OpenUi(WithPart, Back);
    EXPECT_EQ(TakeJournal(), "OPENED sub opening opened sub data:A");

    const Handle<NotePresenter> presenter = Shown().at(0);
    Ui().UnloadUi(WithPart, Back);
    EXPECT_EQ(TakeJournal(), "closed sub CLOSED sub unloaded");
    Step();
    EXPECT_FALSE(presenter);
}

// A presenter that reads its record as it gets it, as most screens of the game do.
class StrictPresenter final : public TypedUiPresenter<Note> {
    void OnSetInitialData() override { Write("data:" + UiData().Text); }
    void OnClosed() override { Write("closed"); }
};

TEST_F(UiServiceTest, AViewThatCannotTakeItsRecordIsClosedAgain)
{
    Register("Strict", [](SceneObject& root) { root.AddComponent<StrictPresenter>(); });
    Register("StrictAnimated", [](SceneObject& root) {
        root.AddComponent<StrictPresenter>();
        root.AddComponent<HeldAnimation>();
    });
    static const AssetNameUiDefinition modal{"Strict", OpenBehaviour::Modal};
    static const AssetNameUiDefinition queued{"Strict", OpenBehaviour::Queued};
    static const AssetNameUiDefinition animated{"StrictAnimated", OpenBehaviour::Modal};
    const auto strict = [] { return SceneManager::Instance().FindObjectsOfType<StrictPresenter>(); };
    JournalEvents();

    // Without a record, opened from a routine while it loads.
    Ui().OpenUi(modal, Front);
    Load();
    EXPECT_TRUE(TakeError("data record is missing"));
    EXPECT_EQ(TakeJournal(), "LOADED OPENED closed CLOSED");
    EXPECT_TRUE(strict().empty());

    // With a record of another type, opened at once: the opener hears of it.
    EXPECT_THROW(Ui().OpenUi(modal, Front, OtherRecord{}), InvalidCastException);
    EXPECT_EQ(TakeJournal(), "OPENED closed CLOSED");
    EXPECT_TRUE(strict().empty());

    // A shown view given a bad record goes too; a later sound open shows it again.
    Ui().OpenUi(modal, Front, Note{.Text = "A"});
    EXPECT_THROW(Ui().OpenUi(modal, Front, OtherRecord{}), InvalidCastException);
    EXPECT_EQ(TakeJournal(), "OPENED data:A closed CLOSED");
    Ui().OpenUi(modal, Front, Note{.Text = "B"});
    ASSERT_EQ(strict().size(), 1u);
    EXPECT_TRUE(strict()[0]->Interactable());
    Ui().CloseUi(modal, Front);
    TakeJournal();

    // A queued view moves on to the next open behind the bad one.
    Ui().OpenUi(queued, Back, OtherRecord{});
    Ui().OpenUi(queued, Back, Note{.Text = "C"});
    Load();
    EXPECT_TRUE(TakeError("but was opened with"));
    EXPECT_EQ(TakeJournal(), "LOADED OPENED closed OPENED data:C CLOSED");
    ASSERT_EQ(strict().size(), 1u);
    EXPECT_EQ(strict()[0]->UiData().Text, "C");
    Ui().CloseAllUi();
    TakeJournal();

    // Of a stacked view, only the copy with the bad record goes.
    static const AssetNameUiDefinition stacked{"Strict", OpenBehaviour::Stacked};
    Ui().OpenUi(stacked, Overlay, Note{.Text = "D"});
    Ui().OpenUi(stacked, Overlay);
    Ui().OpenUi(stacked, Overlay, Note{.Text = "E"});
    Load();
    EXPECT_TRUE(TakeError("data record is missing"));
    EXPECT_EQ(TakeJournal(), "LOADED OPENED data:D LOADED OPENED closed CLOSED LOADED OPENED data:E");
    ASSERT_EQ(strict().size(), 2u);
    EXPECT_EQ(strict()[1]->UiData().Text, "E");
    Ui().CloseAllUi();
    TakeJournal();

    // While an open animation plays, the view closes without waiting for it.
    Ui().OpenUi(animated, Front);
    Load();
    EXPECT_TRUE(TakeError("data record is missing"));
    EXPECT_EQ(TakeJournal(), "LOADED OPENED");
    const auto& animation = *SceneManager::Instance().FindObjectsOfType<HeldAnimation>(Inactive::Include).at(0);
    animation.EndOpening();
    animation.EndClosing();
    EXPECT_EQ(TakeJournal(), "closed CLOSED");
    EXPECT_TRUE(strict().empty());
}

TEST_F(UiServiceTest, AnimationsDelayTheEndsAndCanBeInterrupted)
{
    Open(Animated, "A");
    Load();
    NotePresenter& presenter = *Shown().at(0);
    const auto& animation = *presenter.Object().GetComponent<HeldAnimation>();
    EXPECT_EQ(TakeJournal(), "loaded opening data:A");
    EXPECT_FALSE(presenter.Interactable());

    presenter.Close();
    animation.EndOpening();
    EXPECT_EQ(TakeJournal(), "closing");

    Open(Animated, "B");
    animation.EndClosing();
    EXPECT_EQ(TakeJournal(), "closed opening data:B");

    animation.EndOpening();
    EXPECT_EQ(TakeJournal(), "opened");
    EXPECT_TRUE(presenter.Interactable());
}

TEST_F(UiServiceTest, AModalViewLoadsOnceAndShowsTheLatestData)
{
    Open(Modal, "A");
    Open(Modal, "B");
    Load();
    Open(Modal, "C");
    EXPECT_EQ(TakeJournal(), "loaded opening opened data:B data:C");
}

TEST_F(UiServiceTest, AQueuedViewShowsEachOpenInTurn)
{
    Open(Queued, "A");
    Open(Queued, "B");
    Load();
    Open(Queued, "C");
    EXPECT_EQ(TakeJournal(), "loaded opening opened data:A");

    JournalEvents();
    Ui().CloseAllUi();
    EXPECT_EQ(TakeJournal(), "closing closed OPENED opening opened data:B CLOSED");
    Ui().CloseAllUi();
    EXPECT_EQ(Shown().at(0)->UiData().Text, "C");
    Ui().CloseAllUi();
    EXPECT_TRUE(Shown().empty());
    Open(Queued, "D");
    EXPECT_EQ(Shown().at(0)->UiData().Text, "D");
}

TEST_F(UiServiceTest, AStackedViewHasACopyPerOpen)
{
    Open(Stacked, "A");
    Open(Stacked, "B");
    Load();
    ASSERT_EQ(Shown().size(), 2u);
    const Handle<NotePresenter> first = Shown()[0];
    EXPECT_EQ(first->UiData().Text, "A");

    first->Close();
    Step();
    EXPECT_FALSE(first);
    Ui().UnloadUi(Stacked, Back);
    Step();
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown()[0]->UiData().Text, "B");
}

TEST_F(UiServiceTest, ClosingWhileLoadingDropsTheWaitingOpens)
{
    Open(Queued, "A");
    Ui().CloseUi(Queued, Back);
    Load();
    EXPECT_EQ(TakeJournal(), "loaded");
    Open(Queued, "B");
    EXPECT_EQ(TakeJournal(), "opening opened data:B");
}

TEST_F(UiServiceTest, OpeningAListClosesTheOtherViews)
{
    Coroutines().StartCoroutine(Ui().OpenUiListAsync({&Modal, &WithPart}, Back));
    RunFor(0.2);
    ASSERT_EQ(Shown().size(), 2u);

    Ui().OpenUiListCloseAllOthers({&Modal, &Stacked}, Back, {Note{.Text = "A"}});
    Load();
    Ui().CloseAllUiExceptLayers({&Back});
    ASSERT_EQ(Shown().size(), 2u);
    EXPECT_EQ(Shown()[0]->UiData().Text, "A");
    EXPECT_EQ(*Shown()[1]->UiDefinition(), Stacked);
    EXPECT_FALSE(Shown()[1]->HasUiData());
}

TEST_F(UiServiceTest, LayersAreMadeOnDemandAndOrderedByOrdinal)
{
    const SceneObject& root = Context().Resolve<UiRoot>().Object();
    Ui().CloseUi(Modal, Front);
    Ui().SetLayerVisible(Front, false);
    EXPECT_EQ(root.ChildCount(), 0);

    Ui().OpenUi(Modal, Overlay);
    EXPECT_EQ(Ui().GetUICamera(), nullptr);
    Ui().OpenUi(Modal, Back);
    Ui().OpenUi(Modal, Front);

    ASSERT_EQ(root.ChildCount(), 3);
    EXPECT_EQ(root.Child(1).Name(), "Layer (Ordinal: 9) (ScreenSpaceOverlay)");
    EXPECT_EQ(root.Child(2).GetComponent<Canvas>()->SortingOrder(), -18);
    EXPECT_EQ(root.Child(2).GetComponent<Canvas>()->PlaneDistance(), 185);
    EXPECT_EQ(Ui().GetUICamera()->farClipPlane, 190);
    EXPECT_THROW(LayerAt(-1), std::invalid_argument);
    EXPECT_THROW(LayerAt(1, RenderMode::WorldSpace), std::invalid_argument);
}

TEST_F(UiServiceTest, OpenPresentersStayInTheLayersDepthBandBeforeAClosedOne)
{
    for (const char* text : {"A", "B", "C"})
        Open(Stacked, text);
    Load();
    Open(Modal, "last");
    Load();
    Ui().CloseUi(Modal, Back);
    Step();

    ASSERT_EQ(Shown().size(), 3u);
    EXPECT_NEAR(Shown()[0]->Object().Position().z, 187.5, 0.01);
    EXPECT_NEAR(Shown()[1]->Object().Position().z, 185, 0.01);
    EXPECT_NEAR(Shown()[2]->Object().Position().z, 182.5, 0.01);
}

TEST_F(UiServiceTest, AFailedLoadCanBeTriedAgain)
{
    static const AssetNameUiDefinition late{"Late", OpenBehaviour::Queued};
    Open(late, "A");
    Load();
    EXPECT_TRUE(TakeError("Late"));

    Register("Late", [](SceneObject&) { throw std::runtime_error("A broken template"); });
    Open(late, "B");
    Load();
    EXPECT_TRUE(TakeError("A broken template"));

    Register("Late", [](SceneObject&) {});
    Open(late, "B");
    Load();

    Register("Late", [](SceneObject& root) { root.AddComponent<NotePresenter>(); });
    Open(late, "C");
    Load();
    EXPECT_EQ(TakeJournal(), "loaded opening opened data:A");
}

TEST_F(UiServiceTest, ACopyWithoutAPresenterLeavesNothingBehind)
{
    Register("Fickle", [builds = std::make_shared<int>(0)](SceneObject& root) {
        if (++*builds == 1)
            root.AddComponent<NotePresenter>();
    });
    static const AssetNameUiDefinition fickle{"Fickle", OpenBehaviour::Stacked};
    Open(fickle, "A");
    Load();
    EXPECT_TRUE(TakeError("The copy of Fickle(Clone) has no UiPresenter"));

    const int objects = SceneManager::Instance().CountObjects();
    EXPECT_THROW(Open(fickle, "B"), InvalidOperationException);
    Step();
    EXPECT_EQ(SceneManager::Instance().CountObjects(), objects);
}

class SceneLoaderTest : public UiServiceTest {
protected:
    SceneLoaderTest()
    {
        Context().Bind<UiLoaderScene>().As<IUiLoader>();
        Assets::Instance().Register<SceneDefinition>("Stage", [] {
            return SceneDefinition{.Name = "Stage", .Build = [](Scene& scene) {
                                       scene.CreateObject("Scenery");
                                       SceneObject& view = scene.CreateObject("View");
                                       view.AddComponent<NotePresenter>();
                                       view.CreateChild("Label");
                                   }};
        });
    }

    /// A scene whose later builds differ from its first: from the second on, a banner comes before the view, and the
    /// view is made only in the builds that `hasView` names.
    static void RegisterShifting(const std::string& name, std::function<bool(int build)> hasView)
    {
        Assets::Instance().Register<SceneDefinition>(name, [name, hasView] {
            return SceneDefinition{.Name = name, .Build = [hasView, builds = std::make_shared<int>(0)](Scene& scene) {
                                       if (++*builds > 1)
                                           scene.CreateObject("Banner");
                                       scene.CreateObject("Scenery");
                                       if (!hasView(*builds))
                                           return;
                                       SceneObject& view = scene.CreateObject("View");
                                       view.AddComponent<NotePresenter>();
                                       view.CreateChild("Label");
                                   }};
        });
    }

    static bool SceneryIsLeft()
    {
        const SceneManager& scenes = SceneManager::Instance();
        return scenes.Find("Scenery") || scenes.Find("Banner");
    }
};

TEST_F(SceneLoaderTest, APresenterOutlivesTheSceneThatItCameFrom)
{
    static const AssetNameUiDefinition view{"Stage", OpenBehaviour::Modal};
    Open(view, "A");
    RunFor(0.2);
    EXPECT_EQ(Shown().size(), 1u);
    EXPECT_EQ(SceneManager::Instance().Find("Scenery"), nullptr);
}

TEST_F(SceneLoaderTest, AStackedViewIsCopiedForEveryOpen)
{
    static const AssetNameUiDefinition view{"Stage", OpenBehaviour::Stacked};
    Open(view, "A");
    Open(view, "B");
    RunFor(0.2);
    Open(view, "C");

    ASSERT_EQ(Shown().size(), 3u);
    for (const NotePresenter* copy : Shown())
        EXPECT_NE(copy->Object().Find("Label"), nullptr);
    EXPECT_EQ(TakeJournal(), "loaded opening opened data:A loaded opening opened data:B loaded opening opened data:C");
    EXPECT_EQ(SceneManager::Instance().Find("Scenery"), nullptr);
}

TEST_F(SceneLoaderTest, ACopyIsTheRootThatCarriesThePresenter)
{
    RegisterShifting("Shifting", [](int) { return true; });
    static const AssetNameUiDefinition view{"Shifting", OpenBehaviour::Stacked};
    Open(view, "A");
    RunFor(0.2);
    Open(view, "B");

    ASSERT_EQ(Shown().size(), 2u);
    for (const NotePresenter* copy : Shown()) {
        EXPECT_EQ(copy->Object().Name(), "View(Clone)");
        EXPECT_NE(copy->Object().Find("Label"), nullptr);
    }
    EXPECT_EQ(TakeJournal(), "loaded opening opened data:A loaded opening opened data:B");
    EXPECT_FALSE(SceneryIsLeft());
}

TEST_F(SceneLoaderTest, ACopyThatCannotBeMadeFailsAndLeavesNothingBehind)
{
    // The copy for A is the second build, which has no view; the third has one again, and the fourth not.
    RegisterShifting("Fading", [](int build) { return build != 2 && build < 4; });
    static const AssetNameUiDefinition view{"Fading", OpenBehaviour::Stacked};
    Open(view, "A");
    Open(view, "B");
    RunFor(0.2);
    EXPECT_TRUE(TakeError("The scene Fading no longer has a root with a UiPresenter"));
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown()[0]->UiData().Text, "B");
    EXPECT_FALSE(SceneryIsLeft()) << "the loaded scene is unloaded also when opening its view failed";

    const int objects = SceneManager::Instance().CountObjects();
    EXPECT_THROW(Open(view, "C"), InvalidOperationException);
    Step();
    EXPECT_EQ(SceneManager::Instance().CountObjects(), objects);
    EXPECT_EQ(Shown().size(), 1u);
    EXPECT_EQ(TakeJournal(), "loaded opening opened data:B");
}

} // namespace
} // namespace Zavrinto::Core
