/*
 * Builds the element trees for the dialogs a player meets as a quarter is built, finished, locked
 * or renovated, and binds their parts to presenters. A builder gets a root object and hands Dialog
 * or Overlay a lambda, which receives the presenter and returns one tree. Into ties an element to
 * a presenter field, and texts or pictures left blank here are for the presenter to fill.
 * RegisterQuarterDialogViews hands the builders over as functions, so it has to run before code
 * asks for one of these dialogs. QuarterCategoryTile is not a dialog but an Element that another
 * view places.
 */
#include "content/views/QuarterDialogViews.h"

#include "content/sounds/Sounds.h"
#include "content/sprites/Artwork.h"
#include "content/theme/Elements.h"
#include "content/theme/Widgets.h"
#include "content/views/CityElements.h"
#include "content/views/Confetti.h"
#include "engine/assets/Assets.h"
#include "engine/ui/TextEffect.h"
#include "game/ui/dialogs/prestige/PrestigeQuarterDetailsPopupPresenter.h"
#include "game/ui/dialogs/prestige/PrestigeQuarterInfoPopupPresenter.h"
#include "game/ui/dialogs/prestige/PrestigeQuarterWelcomePopupPresenter.h"
#include "game/ui/dialogs/prestige/PrestigeRequirementsView.h"
#include "game/ui/dialogs/quarter/ActiveQuarterInfoPopupPresenter.h"
#include "game/ui/dialogs/quarter/CompletedQuarterInfoPopupPresenter.h"
#include "game/ui/dialogs/quarter/QuarterBuildPopupPresenter.h"
#include "game/ui/dialogs/quarter/QuarterCategoryView.h"
#include "game/ui/dialogs/quarter/QuarterCompletedPopupPresenter.h"
#include "game/ui/dialogs/quarter/QuarterEnteredPopupPresenter.h"
#include "game/ui/dialogs/quarter/QuarterLevelLockedPopupPresenter.h"
#include "game/ui/dialogs/quarter/QuarterLockedPopupPresenter.h"
#include "game/ui/registry/UiTemplatesCatalogue.h"
#include "game/ui/tooltips/TooltipSource.h"
#include "game/ui/widgets/ResourceItemView.h"
#include "game/ui/widgets/ToggleButton.h"
#include "modules/audio/AudioEvent.h"

namespace Zavrinto::Content {

using namespace Engine;
using namespace Game;

namespace Keys = LocaKeys::Base;

namespace {

// Side of the large picture in the build, level-locked, completed and active dialogs, kept in one
// place so that they match.
constexpr float PreviewSize = 360;
// Odd on purpose of the layout: with 3 stars, 3 / 2 gives index 1, a true middle star for
// PrestigeStars to enlarge.
constexpr int PrestigeStarCount = 3;

// Shows what was earned while the player was away. It has no CloseButton: Collect is bound to
// closeButton, so for the presenter collecting and closing are the same press. The ad button is
// the other choice.
void BuildWelcomeBack(SceneObject& root)
{
    namespace Texts = Keys::QuarterEnteredPopup;
    Dialog<QuarterEnteredPopupPresenter>(root, [](auto& view) {
        const Element amount =
            OutlinedLabel().Named("Earnings").FontSize(Theme::HeroText).Into(view.productionAmountText);
        // Sits inside the ad button, after its label. It is not hidden here, so its visibility
        // depends on whoever holds adButtonLoadingSpinner.
        const Element spinner =
            Icon(Shapes::Spinner(), 56).Named("Spinner").Spinning(1).Into(view.adButtonLoadingSpinner);
        return Column(
            Title(Texts::Headline),
            Showcase(Column(OutlinedLabel(Texts::MoneyDescription).FontSize(Theme::ButtonText),
                            Icon(Artwork::Cash(), 190).Pulsing(1.06f, 1.6f), amount)
                         .Gap(0),
                     440),
            FactRow(Texts::TimeDescription,
                    Row(Icon(Emoji("⏰"), 64), Heading().Named("TimeAway").Into(view.timeSinceLastCollectionText))
                        .Gap(Theme::SmallGap)),
            Paragraph(Texts::WatchAdsDescription),
            ButtonWith(Theme::Green, Icon(Emoji("🎬"), 72),
                       ButtonLabel(Theme::Green).Into(view.advertisementButtonText), spinner)
                .Named("AdButton")
                .MinWidth(560)
                .Into(view.advertisementButton),
            PrimaryButton(Keys::Generic::Collect).Named("CollectButton").MinWidth(560).Into(view.closeButton));
    });
}

/// A star that twinkles beside the reward.
Element Twinkle(Vector2 offset, float size, float seconds)
{
    // The pulse goes down to 0.3 of the size. Callers pass different periods, from 1.1 to 1.9
    // seconds, so the stars drift apart instead of blinking together.
    return Icon(Shapes::Sparkle(), size).Colored(Theme::Gold).Pin(Anchor::Center, offset).Pulsing(0.3f, seconds);
}

// Celebrates a finished quarter in an Overlay instead of a Dialog. The claim button is bound to
// confirmButton, and there is no other button to leave by.
void BuildCompleted(SceneObject& root)
{
    // The headline is bound to two fields, animatedMessage and headlineText, which both lead to
    // the one object; removing or splitting it affects both. In the 640 square below, the chest is
    // pinned to the centre and comes last, so the rays, confetti and stars stay behind it. Its
    // sprite is left blank for the presenter, which knows the reward.
    Overlay<QuarterCompletedPopupPresenter>(root, [](auto& view) {
        return Column(Paragraph()
                          .Named("Headline")
                          .FontSize(Theme::HeroText)
                          .Outlined(Theme::Deepened(Theme::Orange, 1))
                          .With<TextEffect>()
                          .Into(view.animatedMessage)
                          .Into(view.headlineText),
                      Node(Sunburst(1000), Confetti(620), Twinkle({-300, 170}, 90, 1.3f), Twinkle({290, 220}, 64, 1.7f),
                           Twinkle({320, -130}, 80, 1.1f), Twinkle({-270, -190}, 56, 1.9f),
                           Icon(460).Named("Chest").Pin(Anchor::Center).Bobbing(24, 1.8f).Into(view.lootboxIcon))
                          .Size(640),
                      OutlinedLabel(Keys::QuarterCompletePopup::YourReward).FontSize(Theme::TitleText),
                      BuyButton(Keys::Generic::Claim).Named("ClaimButton").MinWidth(480).Into(view.confirmButton))
            .Padding(60)
            .Gap(Theme::LargeGap);
    });
    // The sound belongs to the root being enabled, not to a button, so it accompanies the popup's
    // appearance without a call from the presenter.
    root.AddComponent<Modules::AudioEvent>().enableSound = Sounds().Sfx_QuarterCompleted;
}

// Offers a new quarter with its reward. The title, picture and reward come from the presenter. It
// does not call CloseOnScrimTap as the locked dialogs do, so a tap beside the panel is not wired
// here as a way out.
void BuildNewQuarter(SceneObject& root)
{
    Dialog<QuarterBuildPopupPresenter>(root, [](auto& view) {
        return Column(
            Title().Into(view.quarterTypeText), CloseButton().Into(view.closeButton),
            Showcase(Icon(PreviewSize).Into(view.quarterTypeImage)),
            ResourceRow(Keys::QuarterBuildPopup::RewardLabel).Named("Reward").Into(view.rewardView),
            BuyButton(Keys::QuarterBuildPopup::BuildButton).Named("BuildButton").MinWidth(480).Into(view.buildButton));
    });
}

// Its texts and pictures are fixed, so the close button is the one part that the presenter gets.
void BuildLocked(SceneObject& root)
{
    Dialog<QuarterLockedPopupPresenter>(root, [](auto& view) {
        return Column(Title(Keys::QuarterLockedPopup::Headline), CloseButton().Into(view.closeButton),
                      Showcase(Row(Icon(Emoji("🏗️"), 220), Icon(Emoji("🚧"), 150)).Align(Anchor::Bottom), 320),
                      Paragraph(Keys::QuarterLockedPopup::Description));
    });
    // Runs after Dialog has built the tree, as in the other builders that use it. The notice asks
    // for no decision, so a tap beside it can stand for the close button.
    CloseOnScrimTap(root);
}

// Tells which level opens the quarter. The presenter supplies the preview and the number in the
// star. The padlock is added to the showcase rather than to the picture, 24 units in from its
// right edge and 24 up from its bottom, so it keeps its place whatever the preview shows.
void BuildLevelLocked(SceneObject& root)
{
    Dialog<QuarterLevelLockedPopupPresenter>(root, [](auto& view) {
        return Column(Title(Keys::QuarterLevelLockedPopup::Headline), CloseButton().Into(view.closeButton),
                      Showcase(Icon(PreviewSize).Into(view.quarterPreviewImage))
                          .Add(Icon(Emoji("🔒"), 120).Pin(Anchor::BottomRight, {-24, 24})),
                      FactRow(Keys::QuarterLevelLockedPopup::Requirement, LevelStar(150).Into(view.levelText)));
    });
    CloseOnScrimTap(root);
}

// Puts the town funds icon before an amount, so that the completed and the prestige dialog show
// this currency alike. The caller binds the amount before passing it in.
Element WithTownFunds(const Element& amount)
{
    return Row(Icon(Artwork::TownFunds(), 80), amount).Gap(Theme::SmallGap);
}

// Shows a finished quarter and its income. Nothing can be bought or entered here, so it also
// closes on a tap beside it.
void BuildCompletedInfo(SceneObject& root)
{
    Dialog<CompletedQuarterInfoPopupPresenter>(root, [](auto& view) {
        return Column(Title().Into(view.quarterTypeText), CloseButton().Into(view.closeButton),
                      Showcase(Icon(PreviewSize).Into(view.quarterTypeImage)),
                      FactRow(Keys::CompletedQuarterPopup::ProductionLabel,
                              WithTownFunds(Heading().Named("Income").Into(view.amountText))));
    });
    CloseOnScrimTap(root);
}

// Shows the progress of the quarter under construction and lets the player enter it. The button's
// text key is written out as a string, so renaming the key means changing it here too. This
// builder is registered by address, not through the catalogue.
void BuildActiveInfo(SceneObject& root)
{
    Dialog<ActiveQuarterInfoPopupPresenter>(root, [](auto& view) {
        return Column(Title().Into(view.categoryText), CloseButton().Into(view.closeButton),
                      Showcase(Icon(PreviewSize).Into(view.quarterPreviewImage)),
                      Row(Icon(Emoji("🚧"), 72), Heading().Named("Progress").Into(view.progressText)),
                      PrimaryButton("Base.ActiveQuarterInfoPopup.Enter").Named("EnterButton").Into(view.enterButton));
    });
}

/// A row of empty sockets, the middle one the largest. `stars` gets the star that fits each.
Element PrestigeStars(std::vector<Handle<Image>>& stars)
{
    // With three stars the sizes are 170, 220, 170, since index 1 equals 3 / 2. The vector is
    // captured by reference, as it belongs to the view and is filled as the row is built.
    const auto socket = [&stars](int index) {
        const float size = index == PrestigeStarCount / 2 ? 220 : 170;
        // The gold star is 0.84 of its socket, so 220 gives 184.8 and leaves a rim of 17.6 on
        // either side. Hiding a gold star leaves its darker socket in view; the names run from
        // Star1 to Star3.
        return Stack(Icon(Shapes::Star(), size).Colored(Theme::Deepened(Theme::Sky, 0.8f)),
                     Icon(Shapes::Star(), size * 0.84f)
                         .Named(fmt::format("Star{}", index + 1))
                         .Colored(Theme::Gold)
                         .Into(stars));
    };
    return Row().Named("Stars").Gap(Theme::SmallGap).AddEach(PrestigeStarCount, socket);
}

// Sets what a renovation brings against what it costs. The gains share a well, while the cost row
// stands outside it, right above the button that spends it. The explaining paragraph borrows its
// text from the welcome dialog, so a change to that text shows in both.
void BuildPrestigeInfo(SceneObject& root)
{
    namespace Texts = Keys::RenovateQuarterPopup;
    Dialog<PrestigeQuarterInfoPopupPresenter>(root, [](auto& view) {
        // Wrapped by WithTownFunds further down. The tooltip source goes on the whole row, not on
        // this number, so the row is what the tooltip belongs to.
        const Element multiplier =
            Heading().Named("Multiplier").TextColor(Theme::GoodInk).Into(view.cityCurrencyMultiplier);
        return Column(Title(Texts::Header, Theme::Purple), CloseButton().Into(view.closeButton),
                      Showcase(PrestigeStars(view.prestigeLevelStars), 300),
                      Paragraph(Keys::PrestigeQuarterWelcomePopup::Info),
                      Well(Label(Texts::RewardsTitle),
                           FactRow(Keys::PrestigeQuarterInfoPopup::Production, WithTownFunds(multiplier))
                               .Named("Income")
                               .template With<InfoTooltipSource>()
                               .Into(view.cityCurrencyMultiplierTooltip),
                           ResourceRow("Base.ResourceNames.resource.XP").Named("Reward").Into(view.resourceRewardView)),
                      ResourceRow(Texts::CostsTitle).Named("Cost").Into(view.costRewardView),
                      BuyButton(Texts::RenovateButton).Named("PrestigeButton").MinWidth(480).Into(view.prestigeButton));
    });
}

// Greets the player after a renovation with the new multiplier; Continue is the one button it
// offers.
void BuildPrestigeWelcome(SceneObject& root)
{
    namespace Texts = Keys::PrestigeQuarterWelcomePopup;
    Dialog<PrestigeQuarterWelcomePopupPresenter>(root, [](auto& view) {
        // A const element serves as a pattern: Saying and Named each return a changed copy. The
        // "x" and the number thus share one style, while just the number is bound to the
        // presenter.
        const Element hero = OutlinedLabel().FontSize(Theme::HeroText);
        // The row's own gap is 0 and a Space follows the cash icon, so the icon stands apart while
        // "x" and the number read as one figure.
        return Column(Title(Texts::Welcome, Theme::Purple),
                      Showcase(Column(OutlinedLabel(Texts::Multiplier).FontSize(Theme::ButtonText),
                                      Row(Icon(Artwork::Cash(), 170), Space(Theme::Gap), hero.Saying("x"),
                                          hero.Named("Multiplier").Into(view.prestigeMultiplier))
                                          .Gap(0)),
                               360),
                      Paragraph(Texts::Info),
                      PrimaryButton(Texts::Continue).Named("ContinueButton").MinWidth(480).Into(view.continueButton));
    });
    root.AddComponent<Modules::AudioEvent>().enableSound = Sounds().Sfx_Reward;
}

// A widget with a view of its own, which the details dialog embeds and binds as
// prestigeRequirementsView. The builder hands over the two colours and the two texts; telling a
// met requirement from an unmet one is the view's part.
Element PrestigeRequirements()
{
    return Widget<PrestigeRequirementsView>([](auto& view) {
        view.requirementReachedColor = Theme::GoodInk;
        view.requirementNotReachedColor = Theme::BadInk;
        // The label grows to take the rest of the row and is aligned left, so both texts start at
        // the same distance behind their 80 wide icons.
        const auto line = [](SpritePtr icon, const Element& label) {
            return ListRow(Icon(std::move(icon), 80), label.Align(Anchor::Left).Grow());
        };
        return Well(Label(Keys::PrestigeRequirements::Requirements),
                    line(Artwork::TownFunds(), Heading().Named("Cost").Into(view.costText)),
                    line(Artwork::Influence(), Heading().Named("Level").Into(view.minInfluenceLevelText)))
            .Named("Requirements");
    });
}

// Compares the multiplier before and after, then lists the requirements above the button that
// starts the renovation. Registered by address, like the active quarter's dialog.
void BuildPrestigeDetails(SceneObject& root)
{
    namespace Texts = Keys::PrestigeQuarterDetailsPopup;
    Dialog<PrestigeQuarterDetailsPopupPresenter>(root, [](auto& view) {
        // The arrow is turned by -90 degrees so that it points along the row, from the old value
        // to the new one.
        const Element change = Row(Heading().Named("Before").Into(view.multiplierBeforeText),
                                   Icon(Shapes::Arrow(), 48).Colored(Theme::Green).Rotated(-90),
                                   Heading().Named("After").TextColor(Theme::GoodInk).Into(view.multiplierAfterText));
        return Column(Title(Texts::Prestiging, Theme::Purple), CloseButton().Into(view.closeButton),
                      Well(Label(Texts::Benefits), FactRow(Keys::PrestigeQuarterWelcomePopup::Multiplier, change)),
                      PrestigeRequirements().Into(view.prestigeRequirementsView),
                      BuyButton(Texts::StartPrestige).Named("PrestigeButton").MinWidth(560).Into(view.prestigeButton));
    });
}

} // namespace

// The tile holds two complete looks, one over the other, and the toggle switches between them; a
// lock layer covers both.
Element QuarterCategoryTile()
{
    return Widget<QuarterCategoryView>([](auto& view) {
        // Runs once for each look, so Into is applied twice to the picture, label and count
        // fields. Whatever fills them has to reach both looks, or the tile's content would change
        // when it is toggled. Theme::Card is copied first, so changing the fill leaves the shared
        // style as it was.
        const auto look = [&view](Color fill) {
            Theme::SurfaceStyle style = Theme::Card;
            style.Fill = fill;
            return Column(
                       Icon(170).Into(view.categoryImage),
                       Caption().Wrapped().TextColor(Theme::Ink).Into(view.categoryLabel),
                       Pill(OutlinedLabel().Named("Count").Into(view.buildingCount)).Into(view.buildingCountContainer))
                .Background(style)
                .Padding(Theme::SmallGap)
                .Gap(0)
                .Fill();
        };
        // Comes last in the tile, so its scrim dims either look. It is not hidden here: a tile
        // appears locked until lockedLayer is switched off.
        const Element lock = Stack(Icon(Emoji("🔒"))).Named("Locked").Background(Theme::Flat(Theme::Scrim)).Fill();
        // Finds the looks by name, so "On" and "Off" have to match the names given in the tree
        // below.
        const auto wireLooks = [](ToggleButton& toggle) {
            toggle.toggleOnObject = toggle.Object().Find("On");
            toggle.toggleOffObject = toggle.Object().Find("Off");
        };
        // "On" starts hidden, which makes the tile start unselected. The word template before Edit
        // is needed because the type of view is deduced, and with it the type of this chain.
        return Clickable<ToggleButton>(Node(look(Theme::White).Named("Off"), look(Theme::Haze).Named("On").Hidden(),
                                            lock.Into(view.lockedLayer)))
            .Named("QuarterCategory")
            .Size(300, 360)
            .template Edit<ToggleButton>(wireLooks)
            .Into(view.toggleButton);
    });
}

// A catalogue entry is passed as a pointer to member, so a misspelt one fails to compile. A new
// dialog needs its line here besides its builder.
void RegisterQuarterDialogViews()
{
    using Catalogue = UiTemplatesCatalogue;
    Catalogue::Register(&Catalogue::QuarterEnteredPopup, BuildWelcomeBack);
    Catalogue::Register(&Catalogue::QuarterCompletedPopup, BuildCompleted);
    Catalogue::Register(&Catalogue::QuarterBuildPopup, BuildNewQuarter);
    Catalogue::Register(&Catalogue::QuarterLockedPopup, BuildLocked);
    Catalogue::Register(&Catalogue::QuarterLevelLockedPopup, BuildLevelLocked);
    Catalogue::Register(&Catalogue::CompletedQuarterInfoPopup, BuildCompletedInfo);
    Catalogue::Register(&Catalogue::PrestigeQuarterInfoPopup, BuildPrestigeInfo);
    Catalogue::Register(&Catalogue::PrestigeQuarterWelcomePopup, BuildPrestigeWelcome);

    // Registered under the constants from the header, so code that opens these dialogs can use the
    // same addresses.
    Assets& assets = Assets::Instance();
    assets.RegisterTemplate(PrestigeQuarterDetailsAddress, {"PrestigeQuarterDetailsPopup", BuildPrestigeDetails});
    assets.RegisterTemplate(ActiveQuarterInfoAddress, {"ActiveQuarterInfoPopup", BuildActiveInfo});
}

} // namespace Zavrinto::Content
