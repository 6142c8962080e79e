/*
 * Builds the managers tab and the dialogs for a new manager, an upgrade and the automation of
 * work. Each Build function fills the root it is given: FullScreen, Overlay or Dialog supplies the
 * presenter, and the function passed in returns the tree and wires its parts to the presenter's
 * fields. What has no place in the tree, such as the template of a list tile, is set on the
 * presenter afterwards. RegisterManagerViews ties the builders to their catalogue entries. Where a
 * dialog shows a name, the portrait has to come before the label.
 */
#include "content/views/ManagerViews.h"

#include "content/sprites/Artwork.h"
#include "content/theme/Elements.h"
#include "content/theme/Widgets.h"
#include "content/views/Confetti.h"
#include "content/views/ManagerElements.h"
#include "engine/ui/controls/ScrollView.h"
#include "game/features/managers/view/ManagerAutomatePopupPresenter.h"
#include "game/features/managers/view/ManagerBuffView.h"
#include "game/features/managers/view/ManagerListPopupPresenter.h"
#include "game/features/managers/view/ManagerProfileView.h"
#include "game/features/managers/view/ManagerProgressBarView.h"
#include "game/features/managers/view/ManagerUnlockPopupPresenter.h"
#include "game/features/managers/view/ManagerUpgradeButtonCardView.h"
#include "game/features/managers/view/ManagerUpgradePopupPresenter.h"
#include "game/ui/registry/UiTemplatesCatalogue.h"
#include "game/ui/widgets/DesaturateShaderGroupMaterialSourceAndSettings.h"
#include "game/ui/widgets/RequirementView.h"
#include "game/ui/widgets/ResourceItemView.h"
#include "game/ui/widgets/ScrollRectCulledElement.h"

namespace Zavrinto::Content {

using namespace Engine;
using namespace Game;

namespace {

namespace Keys = LocaKeys::Base;

// The bars of the HUD lie over the tab.
constexpr float TopBarRoom = 240;
constexpr float BottomBarRoom = 210;

/// A label for the name of the profile that was built before it.
Element NameOf(Handle<ManagerProfileView>& profile, const Element& label)
{
    // The handle is captured by reference, because it is still empty while the tree is being
    // described. It is read only when the label is built, and by then the portrait must have
    // filled it.
    return label.Edit<Text>([&profile](Text& name) { profile->nameText = &name; });
}

void BuildList(SceneObject& root)
{
    // The padding keeps the content clear of the HUD: 240 at the top and 210 at the bottom. Three
    // tiles of 280 with two gaps of 32 make the grid 904 wide, before its own padding.
    auto& list = FullScreen<ManagerListPopupPresenter>(root, [](auto& view) {
        return Column(Ribbon(Keys::ManagerPopup::Headline, Theme::Blue),
                      Row(Icon(Artwork::Cards(), 60), Label().Named("Count").Into(view.collectionCountText))
                          .Gap(Theme::SmallGap),
                      FadingList(Grid(3, ManagerListItemSize)
                                     .Gap(32)
                                     .Padding(Theme::Gap, Theme::Gap, Theme::Gap, 60)
                                     .Into(view.managerListRoot),
                                 Theme::Sand)
                          .Into(view.scrollRect))
            .Gap(Theme::SmallGap)
            .Padding(0, TopBarRoom, 0, BottomBarRoom);
    });
    list.isFullScreen = true;
    // The component belongs to root and the presenter only points to it, so it must not be removed
    // while the presenter is in use.
    list.desaturationMaterials = &root.AddComponent<DesaturateShaderGroupMaterialSourceAndSettings>();
    // The grid is built empty; the presenter gets a template for its tiles instead. Culling is
    // added here and not in ManagerListItem, since it makes sense only inside a scrolling list.
    list.templateManagerListItem = MakeTemplate("ManagerListItem", ManagerListItem().With<ScrollRectCulledElement>());
}

void BuildUnlocked(SceneObject& root)
{
    Overlay<ManagerUnlockPopupPresenter>(root, [](auto& view) {
        // The size of 600 is only the room kept in the column. The sunburst of 1100 spills over
        // it, and the ribbon, 420 above the middle, lies outside the box, whose edge is at 300.
        // The portrait is 480 high, so it reaches 240 above the middle and stays clear of the
        // ribbon.
        return Column(Node(Sunburst(1100), Confetti(520),
                           ManagerPortrait(400).Pin(Anchor::Center).Bobbing().Into(view.profileView),
                           Ribbon("Base.UnlockManagerPopup.Headline", Theme::Purple).Pin(Anchor::Center, {0, 420}))
                          .Size(600),
                      NameOf(view.profileView, OutlinedLabel().Named("Name").FontSize(80).MaxWidth(940)),
                      ManagerBuff(BuffValues::Current).Into(view.buffView), Space(Theme::Gap),
                      BuyButton(Keys::UnlockManagerPopup::Claim).Named("Claim").MinWidth(440).Into(view.claimButton));
    });
    SetOnStage(root);
}

Element UpgradeButton(ManagerUpgradePopupPresenter& view)
{
    // The price is a widget of its own: icon and amount belong to ManagerUpgradeButtonCardView,
    // and the presenter receives that view as a whole. The button is described with the
    // presenter's fields, so call this from within the function that describes the dialog.
    const Element cards = Widget<ManagerUpgradeButtonCardView>([](auto& price) {
        return Pill(Icon(64).Into(price.resourceImage), OutlinedLabel().Into(price.cardAmountText))
            .Named("Cards")
            .Padding(18, 4, 24, 4);
    });
    return ButtonWith(Theme::Green, ButtonLabel(Theme::Green, Keys::ManagerPopup::UpgradeButton),
                      cards.Into(view.buttonCardView))
        .Named("Upgrade")
        .Gap(Theme::Gap)
        .Height(140)
        .Into(view.upgradeButton);
}

void BuildUpgrade(SceneObject& root)
{
    // Being a constant expression, it can be used in the function below without a capture. Both
    // items are wired to the same field, resourceItemViews.
    constexpr int OtherCosts = 2;
    Dialog<ManagerUpgradePopupPresenter>(root, [](auto& view) {
        // The portrait of 320 is 384 high and leaves 18 above and below in its box of 420. The
        // upgrade button and the MaxLevel row are both built, and neither is hidden here.
        return Column(Title(Keys::Generic::Manager, Theme::Blue), CloseButton().Into(view.closeButton),
                      Node(Sunburst(620, Theme::Gold.WithAlpha(0.6f)),
                           ManagerPortrait(320).Pin(Anchor::Center).Into(view.profileView))
                          .Size(420),
                      NameOf(view.profileView, Heading().Named("Name")),
                      ManagerLevelBar(68).Width(560).Into(view.progressBarView),
                      ManagerBuff(BuffValues::CurrentAndNext).Into(view.buffView),
                      Row()
                          .Named("Costs")
                          .Gap(Theme::LargeGap)
                          .AddEach(OtherCosts, [&view](int) { return ResourceItem().Into(view.resourceItemViews); }),
                      UpgradeButton(view),
                      Row(Icon(Emoji("🏆"), 80), Label(Keys::ManagerPopup::MaxLevelReached).TextColor(Theme::GoodInk))
                          .Named("MaxLevel")
                          .Into(view.maxLevelReachedContainer));
    });
}

void BuildAutomate(SceneObject& root)
{
    Dialog<ManagerAutomatePopupPresenter>(root, [](auto& view) {
        namespace Automate = Keys::ManagerAutomatePopup;
        // The name stands in a nested column, but the portrait still comes before it in the row,
        // as NameOf needs. The requirements share one container, so that they can be shown or
        // hidden together, and the quest hint has its own. All three action buttons are built
        // visible, each wired to its own field.
        return Column(
            Title(Automate::Headline), CloseButton().Into(view.closeButton),
            Row(ManagerPortrait(260).Into(view.profileView),
                Column(NameOf(view.profileView, Heading().Named("Name").Align(Anchor::Left).Grow()),
                       Paragraph(Automate::AutomateInfo).FontSize(36).TextColor(Theme::SoftInk).Align(Anchor::Left))
                    .Gap(Theme::SmallGap))
                .Gap(Theme::LargeGap)
                .Padding(Theme::SmallGap, Theme::Gap, 0, Theme::SmallGap),
            Column(
                Row(Icon().Into(view.managerIcon), Requirement().Named("Level").Into(view.managerLevelRequirementView)),
                Row(Icon(Artwork::Cash()), Requirement().Named("Cost").Into(view.costRequirementView)))
                .Named("Requirements")
                .Gap(Theme::SmallGap)
                .Into(view.requirementViews),
            Card(Row(Icon(Emoji("📜")), Paragraph(Automate::SolveQuestsText)))
                .Named("QuestHint")
                .Into(view.solveQuestsText),
            BuyButton(Automate::AutomateButton).Named("Automate").MinWidth(440).Into(view.automateButton),
            SecondaryButton(Automate::UpgradeButton).Named("UpgradeManager").MinWidth(440).Into(view.upgradeButton),
            PrimaryButton(Automate::SolveQuestsButton).Named("SolveQuests").MinWidth(440).Into(view.solveQuestsButton));
    });
}

} // namespace

void RegisterManagerViews()
{
    // Each call pairs the address of a catalogue member with the function that fills its root. A
    // new dialog needs both a builder above and a line here.
    UiTemplatesCatalogue::Register(&UiTemplatesCatalogue::ManagerPopup, BuildList);
    UiTemplatesCatalogue::Register(&UiTemplatesCatalogue::ManagerUnlockedPopup, BuildUnlocked);
    UiTemplatesCatalogue::Register(&UiTemplatesCatalogue::ManagerUpgradePopup, BuildUpgrade);
    UiTemplatesCatalogue::Register(&UiTemplatesCatalogue::ManagerAutomatePopup, BuildAutomate);
}

} // namespace Zavrinto::Content
