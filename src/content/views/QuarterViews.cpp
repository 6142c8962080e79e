/*
 * Builds the controls that float over a selected quarter, and the popups about its buildings and
 * tasks. BuildSelectedQuarter first builds the screen, whose presenter fields Into fills, and then
 * calls BuildSlot for each building slot to append that slot's panels to lists on the presenter.
 * These lists run in slot order, so the loop and the order inside BuildSlot matter. The building
 * info popup is a sheet above the bottom bar with its own animation, while the other two popups
 * are plain dialogs. RegisterQuarterViews connects the four builders to the catalogue.
 */
#include "content/views/QuarterViews.h"

#include "content/scenes/WorldScenes.h"
#include "content/sprites/Artwork.h"
#include "content/theme/Elements.h"
#include "content/theme/PopupAnimation.h"
#include "content/views/ManagerElements.h"
#include "content/views/SlotPanels.h"
#include "engine/ui/RawImage.h"
#include "game/design/BuildingSlotEnumExtensions.h"
#include "game/features/building/view/BuildingConstructPresenter.h"
#include "game/features/building/view/BuildingProductionPresenter.h"
#include "game/features/building/view/BuildingUiAnimationPresenter.h"
#include "game/features/managers/view/ManagerListItemView.h"
#include "game/ui/dialogs/buildings/BuildingInfoPopupPresenter.h"
#include "game/ui/dialogs/buildings/NewBusinessRewardPopupPresenter.h"
#include "game/ui/dialogs/quests/QuestDetailsInfoPresenter.h"
#include "game/ui/hud/SelectedQuarterPresenter.h"
#include "game/ui/hud/SelectedQuarterView.h"
#include "game/ui/registry/UiTemplatesCatalogue.h"
#include "game/ui/widgets/CloseUiOnTapOutside.h"
#include "game/ui/widgets/DesaturateShaderGroupMaterialSourceAndSettings.h"
#include "game/ui/widgets/SafeAreaContainer.h"
#include "game/ui/widgets/ToggleButton.h"

namespace Zavrinto::Content {

using namespace Engine;
using namespace Game;

namespace {

// Room kept free at the bottom of the screen. The upgrade toggle is pinned this high, and the info
// sheet's lower edge ends up at the same height.
constexpr float AboveBottomBar = 222;
constexpr Vector2 InfoSheetSize{980, 600};

// Adds one slot's panels to the screen. Call it with rising indices: it appends to each list, so a
// panel's position there equals its slot index. The object name counts from one, so index 0
// becomes "Slot1".
void BuildSlot(SelectedQuarterPresenter& screen, int index)
{
    // Parented to the selectedQuarterView object, so the screen has to be built and bound before
    // this runs.
    SceneObject& slot =
        Node().Named(fmt::format("Slot{}", index + 1)).Fill().Build(screen.selectedQuarterView->Object());
    // A slot's panels that have faded, or are still fading in, let taps through to the world beneath.
    auto& panels = slot.AddComponent<CanvasGroup>();
    panels.SetHitOnlyWhenOpaque(true);
    // Pairs the slot with its group, so the view can fade one slot's panels without touching the
    // others. The pointer refers to a component that the slot object keeps.
    screen.selectedQuarterView->canvasGroups.push_back(
        {.Slot = BuildingSlotEnumExtensions::FromInt(index), .CanvasGroup = &panels});

    BuildPanel().Into(screen.buildingConstructPresenters).Build(slot);
    ProductionPanel().Into(screen.buildingProductionPresenters).Build(slot);
    // back() is the production presenter that the line above has just appended. Building this
    // panel any earlier would tie it to the previous slot, or read an empty list at the first one.
    ManagerAnimationPanel(*screen.buildingProductionPresenters.back())
        .Into(screen.buildingUiAnimationPresenters)
        .Build(slot);
}

// Switches between buying one upgrade and buying up to the maximum. Both faces fill the same
// button, and the toggle shows one at a time.
Element MaxUpgradeToggle()
{
    // PassThrough lets taps reach the Clickable around the faces, so a face does not swallow the
    // press.
    const auto face = [](Color color, const Element& label) {
        return Row(Icon(Shapes::Arrow(), 36), label)
            .Background(Theme::Chunky(color))
            .Padding(12, 0, 12, 12)
            .Gap(6)
            .Fill()
            .PassThrough();
    };
    // The lambda keeps its own copy of face, since it may run after MaxUpgradeToggle has returned.
    return Widget<ToggleButton>([face](ToggleButton& button) {
        const Element single = face(Theme::Blue, ButtonLabel(Theme::Blue).Saying("x1")).Named("Single");
        const Element max =
            face(Theme::Orange,
                 ButtonLabel(Theme::Orange, LocaKeys::Base::BuildingProductionOverlay::MaxMilestoneReached))
                .Named("Max");
        // "Max" starts hidden, so the button begins at "x1", its off state.
        return Clickable(Node(single.Into(button.toggleOffObject), max.Hidden().Into(button.toggleOnObject)))
            .Named("MaxUpgradeToggle")
            .Size(190, 104)
            .Touchable(10)
            .Opacity(1);
    });
}

void BuildSelectedQuarter(SceneObject& root)
{
    auto& screen = Bare<SelectedQuarterPresenter>(root, [](SelectedQuarterPresenter& view) {
        // One object serves two fields: its SelectedQuarterView and its rectTransform. The toggle
        // sits in a separate node with a SafeAreaContainer, so the safe area moves the controls
        // but not the slots.
        const Element slots = Node().Named("Slots").Fill().With<SelectedQuarterView>();
        return Node(slots.Into(view.selectedQuarterView).Into(view.rectTransform),
                    Node(MaxUpgradeToggle()
                             .Pin(Anchor::BottomRight, {-Theme::Gap, AboveBottomBar})
                             .Into(view.maxUpgradeToggleButton))
                        .Named("Controls")
                        .Fill()
                        .With<Widgets::SafeAreaContainer>());
    });
    screen.selectedQuarterView->fadeDuration = 0.25f;
    // Every quarter, whatever its size, gives its panels the smallest scale at its widest view and the largest at its
    // closest.
    screen.fovUiScalingThreshold = QuarterClosestView;
    // From the widest view to the closest, the panels grow from 0.95 to 1.35, about 1.42 times.
    screen.fovUiMinScalingFactor = 0.95f;
    screen.fovUiMaxScalingFactor = 1.35f;
    // Comes after Bare, because BuildSlot reads selectedQuarterView, which is filled while the
    // tree is built.
    for (int index = 0; index < SelectedQuarterPresenter::MaxBuildingSlots; ++index)
        BuildSlot(screen, index);
}

// Presents a building the player may now invest in. The name, icon and large picture are left for
// the presenter.
void BuildNewBusiness(SceneObject& root)
{
    Dialog<NewBusinessRewardPopupPresenter>(root, [](NewBusinessRewardPopupPresenter& view) {
        // At 800 the picture is taller than the 620 high stack it is centred in, so it reaches 90
        // beyond it above and below. PassThrough keeps that overhang from taking taps meant for
        // its neighbours.
        const Element picture = Element("Building")
                                    .With<RawImage>()
                                    .Size(800)
                                    .Pin(Anchor::Center)
                                    .PassThrough()
                                    .Into(view.buildingRewardImage);
        return Column(
            Title(LocaKeys::Base::RewardNewBuilding::NewBusiness), CloseButton().Into(view.closeButton),
            Stack(Sunburst(620, Theme::White), picture).Background(Theme::Flat(Theme::Haze)).Height(620).Grow(),
            Row(Icon(110).Into(view.buildingIcon), Heading().Named("BuildingName").Into(view.buildingName)),
            BuyButton(LocaKeys::Base::Generic::Build).Named("InvestButton").MinWidth(440).Into(view.investButton));
    });
}

// The caption grows and so pushes the value to the right end, which lines up the values of stacked
// figures.
Element ProductionFigure(SpritePtr icon, std::string_view key, const Element& value)
{
    return Row(Icon(std::move(icon), 56), Caption(key).Align(Anchor::Left).Grow(), value).Gap(Theme::SmallGap).Grow();
}

Element BuildingInfoSheet(BuildingInfoPopupPresenter& view)
{
    // Three figures that the presenter fills: the amount, the duration and the rate per second.
    const Element figures = Well(ProductionFigure(Artwork::Cash(), "Base.BuildingInfoPopup.Income",
                                                  Label().Named("Amount").Into(view.productionAmount)),
                                 ProductionFigure(Emoji("⏱️"), "Base.BuildingInfoPopup.Duration",
                                                  Label().Named("Duration").Into(view.productionSpeed)),
                                 ProductionFigure(Emoji("📈"), "Base.BuildingInfoPopup.Rate",
                                                  Label().Named("PerSecond").Into(view.productionPerSecond)));
    const Element automate =
        BuyButton(LocaKeys::Base::Generic::Automate).Named("AutomateButton").Grow().Into(view.automateButton);
    // The manager stands on the left. On the right, a column 400 high gives the automate button
    // its height and leaves the rest to the figures. CloseUiOnTapOutside sits on the sheet itself,
    // not on the taller node that BuildBuildingInfo puts around it.
    return Column(CloseButton().Into(view.closeButton),
                  Row(Icon(110).Into(view.buildingIcon), Heading().Named("BuildingName").Into(view.buildingName)),
                  Row(ManagerListItem().Into(view.automationManagerItemView),
                      Column(figures.GrowHeight(), automate).Height(400))
                      .Gap(32))
        .Named("Sheet")
        .Background(Theme::Panel)
        .Padding(40, 24, 40, 50)
        .Gap(Theme::SmallGap)
        .Size(InfoSheetSize.x, InfoSheetSize.y)
        .With<CloseUiOnTapOutside>()
        .Into(view.closeUiOnTapOutside)
        .With<DesaturateShaderGroupMaterialSourceAndSettings>()
        .Into(view.desaturateShaderGroupMaterialSourceAndSettings);
}

void BuildBuildingInfo(SceneObject& root)
{
    // The node is 600 + 222 = 822 high and pinned to the bottom. With the sheet pinned to its top,
    // the sheet ends 222 above the screen's edge.
    auto& popup = Hud<BuildingInfoPopupPresenter>(root, [](BuildingInfoPopupPresenter& view) {
        // It reaches down to the screen's edge, since the camera puts the building that far up.
        return Node(Node(BuildingInfoSheet(view).Pin(Anchor::Top))
                        .Size(InfoSheetSize.x, InfoSheetSize.y + AboveBottomBar)
                        .Pin(Anchor::Bottom)
                        .Into(view.contentRectTransform));
    });
    auto& animation = root.AddComponent<PopupAnimation>();
    // The first child exists once Hud has built the tree, so the animation is set up last.
    // GetOrAddComponent reuses a CanvasGroup that is already there.
    animation.background = &root.Child(0).GetOrAddComponent<CanvasGroup>();
    // The group goes on the 822 high node bound as contentRectTransform, so the sheet fades
    // together with the space below it.
    animation.content = &popup.contentRectTransform->Object().GetOrAddComponent<CanvasGroup>();
}

// A help text behind a quest's details. The header and light bulb are fixed; the presenter gets
// the text and the close button.
void BuildQuestDetailsInfo(SceneObject& root)
{
    Dialog<QuestDetailsInfoPresenter>(root, [](QuestDetailsInfoPresenter& view) {
        return Column(Title(LocaKeys::Base::QuestsDetails::DetailsInfoHeader, Theme::Blue),
                      CloseButton().Into(view.closeButton), Icon(Emoji("💡"), 160),
                      Well(Paragraph().Named("InfoText").Into(view.infoText)));
    });
}

} // namespace

void RegisterQuarterViews()
{
    UiTemplatesCatalogue::Register(&UiTemplatesCatalogue::SelectedQuarter, BuildSelectedQuarter);
    UiTemplatesCatalogue::Register(&UiTemplatesCatalogue::BuildingInfoPopup, BuildBuildingInfo);
    UiTemplatesCatalogue::Register(&UiTemplatesCatalogue::NewBusinessRewardPopup, BuildNewBusiness);
    UiTemplatesCatalogue::Register(&UiTemplatesCatalogue::QuestDetailsInfoPopup, BuildQuestDetailsInfo);
}

} // namespace Zavrinto::Content
