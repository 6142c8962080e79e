/*
 * Tries out the widgets that several views share, such as cost items, tooltips, scrolling lists,
 * grey-out groups, reveals and menus. Most tests build a small element in place, show it on a
 * canvas of its own and fetch the component under test from the resulting object. They then drive
 * it through its own calls, a simulated finger or passing time, and read back texts, alphas,
 * positions or scales. Settle comes before reading a state at rest, while RunFor stops at a chosen
 * moment of an animation. The tooltip test instead registers its own templates and opens them as
 * views, since closing is what it checks.
 */
#include "content/theme/Elements.h"
#include "content/theme/Widgets.h"
#include "engine/animation/Animated.h"
#include "engine/input/Finger.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiMaterials.h"
#include "engine/ui/controls/ScrollView.h"
#include "game/design/DesignIds.h"
#include "game/design/definitions/ResourceDefinition.h"
#include "game/features/resources/ResourceVO.h"
#include "game/ui/registry/UiLayers.h"
#include "game/ui/registry/UiTemplatesCatalogue.h"
#include "game/ui/registry/UiViews.h"
#include "game/ui/widgets/ActivatableButton.h"
#include "game/ui/widgets/BadgeView.h"
#include "game/ui/widgets/CloseUiOnTapOutside.h"
#include "game/ui/widgets/DesaturateShaderGroupMaterialSourceAndSettings.h"
#include "game/ui/widgets/DesaturateShaderGroupWithSharedMaterial.h"
#include "game/ui/widgets/FadeInBackground.h"
#include "game/ui/widgets/GenericContextMenuPresenters.h"
#include "game/ui/widgets/RequirementView.h"
#include "game/ui/widgets/ResourceIconWidget.h"
#include "game/ui/widgets/ResourceItemView.h"
#include "game/ui/widgets/ScrollRectCulledElement.h"
#include "game/ui/widgets/ScrollRectGradientHandler.h"
#include "game/ui/widgets/UIContentScaler.h"
#include "game/ui/widgets/UiAnimationHandler.h"
#include "game/ui/widgets/UiMaterialHandler.h"
#include "tests/content/support/ViewTest.h"
#include "zavcore/ui/UiPresenter.h"

namespace Testing {

namespace {

using namespace Engine;
using namespace Zavrinto;
using namespace Zavrinto::Content;
using namespace Zavrinto::Game;

using Catalogue = UiTemplatesCatalogue;

class SharedWidgetsTest : public ViewTest {
protected:
    SharedWidgetsTest() { StartViews(); }

    // A negative amount stands for a cost, a positive one for a stock or a gain.
    ResourceVO Gems(std::int64_t amount)
    {
        return ResourceVO::Of(*Definition<ResourceDefinition>(ResourceConstants::Premium), amount);
    }
};

TEST_F(SharedWidgetsTest, ShowCostsRequirementsAndCounts)
{
    // Into appends to these lists in the order of building, so index 0 is the element written
    // first.
    std::vector<Handle<ResourceItemView>> items;
    std::vector<Handle<RequirementView>> requirements;
    Handle<BadgeView> badge;
    Show(Column(Row(ResourceItem().Into(items), ResourceItem().Into(items)), Requirement().Into(requirements),
                Requirement().Into(requirements), PrimaryButton().Saying("Shop").Add(CountBadge().Into(badge)),
                FadingList(Column().AddEach(9, [](int) { return ListRow(Label().Saying("Row")); })).Height(480))
             .Background(Theme::Panel)
             .Padding(52)
             .Width(920)
             .Pin(Anchor::Center));
    // A stock of 40 against a cost of 100 reads "40/100". The item after it gets only a cost and
    // shows "25", without the sign.
    items[0]->SetData(Gems(-100), Gems(40), ResourceItemView::DisplayStyle::ShowCostAndInventory);
    items[1]->SetData(Gems(-25));
    for (const auto& requirement : requirements) {
        requirement->SetText("Reach level 4");
        // Only the first requirement is met, so the snapshot holds both looks.
        requirement->SetIsRequirementMet(requirement == requirements[0].Get());
    }
    // An amount of zero is still written out as "0" and does not leave the badge blank.
    badge->UpdateAmount(0, false);
    Settle();
    EXPECT_EQ(Texts()[0], "40/100");
    EXPECT_EQ(Texts()[1], "25");
    EXPECT_EQ(TextOf("Badge"), "0");
    Snapshot("shared-widgets");
}

TEST_F(SharedWidgetsTest, AMissingIconNamesItsDefinitionUntilThereIsOne)
{
    auto& icon = *Show(ResourceIcon()).GetComponent<ResourceIconWidget>();
    // Without a sprite the widget falls back to the definition's id as text, so a gap in the
    // artwork can be seen and named. Init then finds the real sprite, and the text must go away.
    icon.SetIconSprite(*Gems(1).ResourceDefinition, nullptr);
    EXPECT_EQ(Texts(), std::vector<std::string>{"resource.Premium"});
    icon.Init(Gems(1), false);
    EXPECT_TRUE(Texts().empty());
    EXPECT_NE(icon.Icon().GetSprite(), icon.defaultSprite);
    // The icon must not catch touches, or it would take taps meant for the control it lies on.
    EXPECT_FALSE(icon.Icon().RaycastTarget());
}

TEST_F(SharedWidgetsTest, ATapOutsideClosesUnlessAPopupOrTheRuleHoldsItOpen)
{
    Catalogue::Register(&Catalogue::InfoTooltip, [](SceneObject& root) {
        Bare<Core::UiPresenter>(root, [](auto&) {
            return Node(Node().Named("Sheet").Size(400).Pin(Anchor::Center).With<CloseUiOnTapOutside>());
        });
    });
    Catalogue::Register(&Catalogue::TextTooltip, [](SceneObject& root) {
        Dialog<Core::UiPresenter>(root, [](auto&) { return Column(Space(300)); });
        CloseOnScrimTap(root);
    });
    Open(UiViews::InfoTooltip, UiLayers::PortraitPopups);
    int closings = 0;
    auto& closer = Shown<CloseUiOnTapOutside>();
    // Allows closing only for touches below y = 800, so a tap at 900 is refused and one at 20 is
    // accepted.
    closer.additionalClosingRule = [](const Finger& finger) { return finger.ScreenPosition.y < 800; };
    closer.beforeCloseCallback = {this, [&] { ++closings; }};

    // Neither tap may close the sheet: the first lands on it, and the second lies outside but at y
    // = 900, where the rule refuses.
    Tap("Sheet");
    Hand().Tap({20, 900});
    Open(UiViews::TextTooltip, UiLayers::Popups);
    Tap("Panel");
    EXPECT_TRUE(IsShown("Panel"));
    // This tap passes the rule, yet it may close only the popup on top. The sheet below stays open
    // and its callback is not run, so the count remains 0.
    Hand().Tap({20, 20});
    Settle();
    EXPECT_FALSE(IsShown("Panel"));
    EXPECT_EQ(closings, 0);

    // The same tap closes the sheet now that no popup lies above it.
    Hand().Tap({20, 20});
    EXPECT_FALSE(IsShown("Sheet"));
    EXPECT_EQ(closings, 1);

    // A popup that closes after the view did must not keep the view open for good once it opens again.
    Open(UiViews::InfoTooltip, UiLayers::PortraitPopups);
    Open(UiViews::TextTooltip, UiLayers::Popups);
    // Closing through the service does not run beforeCloseCallback, so the count is still 1 when
    // the view opens again.
    Ui().CloseUi(UiViews::InfoTooltip, UiLayers::PortraitPopups);
    Ui().CloseUi(UiViews::TextTooltip, UiLayers::Popups);
    Settle();
    Open(UiViews::InfoTooltip, UiLayers::PortraitPopups);
    Hand().Tap({20, 20});
    EXPECT_FALSE(IsShown("Sheet"));
    // The rule and the callback were set just once, before the first closing, so a reopened view
    // has to keep them.
    EXPECT_EQ(closings, 2);
}

TEST_F(SharedWidgetsTest, AListCullsRowsAndVeilsTheEndsBeyondWhichMoreLies)
{
    // A culled row drops out of Texts, which is how the test sees the rows in view.
    const auto row = [](int index) {
        return Stack(Label().Saying(std::to_string(index))).Size(200).With<ScrollRectCulledElement>();
    };
    auto& list =
        *Show(FadingList(Column().Gap(0).AddEach(6, row)).Size(500).Pin(Anchor::Center)).GetComponent<ScrollView>();
    // Packs the two alphas into one vector, the top veil in x and the bottom veil in y.
    const auto veils = [&] {
        Settle();
        return Vector2(Find("TopVeil").GetComponent<Image>()->Alpha(),
                       Find("BottomVeil").GetComponent<Image>()->Alpha());
    };
    // Six rows of 200 make 1200 in a window of 500. At the top the window covers 0 to 500, which
    // touches rows 0, 1 and 2, and more lies only below.
    EXPECT_EQ(veils(), Vector2(0, 1));
    EXPECT_EQ(Texts(), (std::vector<std::string>{"0", "1", "2"}));

    // Axis 1 is the vertical one and 0 is its lower end. The window then covers 700 to 1200, which
    // touches rows 3, 4 and 5.
    list.SetNormalizedPosition(1, 0);
    EXPECT_EQ(veils(), Vector2(1, 0));
    EXPECT_EQ(Texts(), (std::vector<std::string>{"3", "4", "5"}));

    // The two rows left take 400 of the 500, so there is nothing to scroll: both veils fade and
    // vertical scrolling is switched off.
    for (int index = 2; index < 6; ++index)
        list.content->Object().Child(index).SetActive(false);
    EXPECT_EQ(veils(), Vector2(0, 0));
    EXPECT_FALSE(list.vertical);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"0", "1"}));
}

TEST_F(SharedWidgetsTest, PagingCountsFromTheRightEndWhateverInitShowsAndHoldingScrollsInstead)
{
    // The pager and the scroll view end up on the same object, which is why both are fetched from
    // it below.
    SceneObject& object = Show(Widget<ScrollRectGradientHandlerWithButtons>([](auto& pager) {
        pager.scrollPageItems = 3;
        pager.scrollButtonPressingSpeed = 0.5f;
        // The inner lambda copies the name and the anchor, so it does not depend on how long this
        // call's arguments live.
        const auto button = [](std::string name, Vector2 anchor) {
            return Widget<ActivatableButton>([=](auto& faces) {
                return Node(Node().Into(faces.activeObject), Node().Into(faces.inactiveObject))
                    .Named(name)
                    .Size(120)
                    .Pin(anchor)
                    .Touchable();
            });
        };
        return ScrollRow(Row().AddEach(11, [](int) { return Node().Size(300); }))
            .Add(Tint(Theme::Cream).Into(pager.viewportImage),
                 button("Previous", Anchor::Left).Into(pager.previousButton),
                 button("Next", Anchor::Right).Into(pager.nextButton))
            .Size(900, 300)
            .Pin(Anchor::Center);
    }));
    const auto& list = *object.GetComponent<ScrollView>();
    auto& pager = *object.GetComponent<ScrollRectGradientHandlerWithButtons>();
    pager.Init(11);
    // With the list at its left end there is nothing to go back to, so Previous starts out
    // disabled.
    EXPECT_FALSE(pager.previousButton->Interactable());

    EXPECT_EQ(list.NormalizedPosition().x, 0) << "the left end";

    // The pages are counted from the right end, where the first tap goes.
    Tap("Next");
    Settle();
    EXPECT_NEAR(list.NormalizedPosition().x, 1, 1e-3);
    EXPECT_TRUE(pager.previousButton->Interactable());
    // One page back takes the position from 1 to 0.7.
    Tap("Previous");
    Settle();
    EXPECT_NEAR(list.NormalizedPosition().x, 0.7, 1e-3);
    // Holding scrolls steadily and does not turn a page: 0.5 per second for 0.4 s is 0.2, which
    // takes 0.7 to about 0.5. The wider tolerance allows for the length of a frame.
    Hand().Hold(TestInput::CenterOf(Find("Previous")), 0.4);
    Settle();
    EXPECT_NEAR(list.NormalizedPosition().x, 0.5, 0.03);
}

TEST_F(SharedWidgetsTest, NestedGroupsKeepTheirOwnGrey)
{
    using Group = DesaturateShaderGroupWithSharedMaterial;
    using Source = DesaturateShaderGroupMaterialSourceAndSettings;
    Handle<Image> own;
    Handle<Image> nested;
    SceneObject& root = Show(Node(Icon().Into(own), Icon().With<Group>().Into(nested)).With<Group>().With<Source>());
    auto& group = *root.GetComponent<Group>();
    group.includeChildren = true;
    // The group has no material yet, so this call must report an error that names the missing
    // step.
    group.SetState(DesaturateGroupStates::Desaturated);
    EXPECT_TRUE(TakeError("SetMaterialInstanceAndSettings"));

    // The state asked for earlier takes effect as soon as the material arrives, with no second
    // SetState.
    group.SetMaterialInstanceAndSettings(*root.GetComponent<Source>());
    EXPECT_EQ(own->GetMaterial()->GetFloat("_Desaturate"), 1);
    // Although the outer group includes its children, it must leave alone an image that has a
    // group of its own.
    EXPECT_EQ(nested->GetMaterial(), nullptr);
    group.SetState(DesaturateGroupStates::Normal);
    EXPECT_EQ(own->GetMaterial()->GetFloat("_Desaturate"), 0);
}

TEST_F(SharedWidgetsTest, APanelLeavesRoomForTwoMoreRows)
{
    SceneObject& panel = Show(Widget<UIContentScaler>([](auto& scaler) {
        scaler.y = {.Scale = true, .Max = 900, .OverrideMin = true};
        const Element rows = Column().Gap(0).Padding(10).AddEach(3, [](int) { return Node().Size(100); });
        return Node(rows.Pin(Anchor::Top).Into(scaler.contentBase)).Into(scaler.contentTarget);
    }));
    Step(2);
    // Three rows of 100 and a padding of 10 at both ends make 320, and two more rows of 100 bring
    // the height to 520, below the maximum of 900. Only y is set to scale, so the width does not
    // follow the content.
    EXPECT_EQ(RectTransform::Of(panel).Size(), Vector2(100, 520));
}

TEST_F(SharedWidgetsTest, ARevealRisesAfterItsDelayAndStopsWhenDisabled)
{
    const MaterialPtr material = UiMaterials::Dissolve();
    // Sets a known start, because the test reads the progress from this material.
    material->SetFloat("_Solve", 0);
    SceneObject& object = Show(Widget<UiMaterialHandler>([material](auto& reveal) {
        reveal.material = material;
        return Icon().Into(reveal.images);
    }));
    RunFor(1);
    // Time spent disabled must not count: two seconds have passed at the next check, but only the
    // first was active, so the value is still near 1.
    object.SetActive(false);
    RunFor(1);
    EXPECT_NEAR(material->GetFloat("_Solve"), 1, 0.15);
    object.SetActive(true);
    RunFor(2);
    EXPECT_NEAR(material->GetFloat("_Solve"), 2, 0.05);
}

TEST_F(SharedWidgetsTest, AMenuAnimatesOnlyWhenItsVisibilityChangesAndKeepsOneAction)
{
    const auto popInAndOut = [](UiAnimationHandler& animation) {
        // Both clips last 0.3 s, so the runs of 0.4 s below are enough to finish either.
        animation.inClip = AnimationClip("In").To(Animated::Scale(animation.Object()), 1, 0.3f);
        animation.outClip = AnimationClip("Out").To(Animated::Scale(animation.Object()), 0, 0.3f);
    };
    SceneObject& object =
        Show(Widget<GenericContextMenuSingleActionPresenter>([=](GenericContextMenuSingleActionPresenter& menu) {
            return Node(PrimaryButton().Named("Action").Into(menu.button))
                .With<UiAnimationHandler>(popInAndOut)
                .Into(menu.animationHandler);
        }));
    auto& menu = *object.GetComponent<GenericContextMenuSingleActionPresenter>();
    int first = 0;
    int second = 0;
    menu.Init({this, [&] { ++first; }});
    // Init alone leaves the menu hidden until Show is called.
    EXPECT_FALSE(object.IsActiveSelf());

    object.SetLocalScale(Vector3(0));
    menu.Show();
    RunFor(0.4);
    EXPECT_EQ(object.LocalScale().x, 1);
    // The odd scale serves as a marker: if the second Show played the clip again, it would end at
    // 1.
    object.SetLocalScale(Vector3(0.5f));
    menu.Show();
    RunFor(0.4);
    EXPECT_EQ(object.LocalScale().x, 0.5f) << "an open menu does not pop in again";

    // A second Init replaces the action and does not add to it, so the tap must count only for the
    // second.
    menu.Init({this, [&] { ++second; }});
    menu.Show();
    Tap("Action");
    EXPECT_EQ(std::pair(first, second), std::pair(0, 1));

    menu.Hide(true);
    // The object has to stay active while the closing clip plays and goes inactive only after it.
    EXPECT_TRUE(object.IsActiveSelf());
    RunFor(0.4);
    EXPECT_FALSE(object.IsActiveSelf());
    // Hiding a menu that is already hidden must not wake it up, with or without animation.
    menu.Hide(true);
    menu.Hide(false);
    EXPECT_FALSE(object.IsActiveSelf());
}

TEST_F(SharedWidgetsTest, ABackgroundFadesInAfreshEachTimeItIsShown)
{
    SceneObject& object = Show(Icon().With<FadeInBackground>());
    const auto alpha = [&] { return object.GetComponent<Image>()->Alpha(); };
    // The alpha is left out of the comparison, since the fade is changing it.
    EXPECT_EQ(object.GetComponent<Image>()->GetColor().WithAlpha(1), Color::Hex(0x085246));
    RunFor(0.3);
    EXPECT_NEAR(alpha(), 0.6, 1e-4);

    object.SetActive(false);
    object.SetActive(true);
    // Checked before any frame runs: showing the object again must reset the alpha at once, or the
    // old 0.6 would flash up.
    EXPECT_EQ(alpha(), 0);
    RunFor(0.1);
    EXPECT_GT(alpha(), 0);
    EXPECT_LT(alpha(), 0.6);
}

} // namespace

} // namespace Testing
