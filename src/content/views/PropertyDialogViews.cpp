/*
 * Builds the dialogs for buying a property, a structure or a house, and the one that describes a
 * structure. The two structure purchases share StructureOffer, which lays out the common column
 * and takes from its caller the close button and the part that differs. Smaller widgets fill their
 * own views, and Into passes each finished view to the one around it. RegisterPropertyDialogViews
 * ties the four builders to their catalogue entries.
 */
#include "content/views/PropertyDialogViews.h"

#include "content/sprites/Artwork.h"
#include "content/theme/Elements.h"
#include "content/theme/Widgets.h"
#include "content/views/CityElements.h"
#include "engine/ui/RawImage.h"
#include "game/features/property/view/BuyPropertyPopupPresenter.h"
#include "game/features/structure/view/BuyHouseStructurePopupPresenter.h"
#include "game/features/structure/view/BuyStructureButtonWidget.h"
#include "game/features/structure/view/BuyStructurePopupPresenter.h"
#include "game/features/structure/view/InfoStructurePopupPresenter.h"
#include "game/features/structure/view/StructureEffectWidget.h"
#include "game/features/structure/view/StructureOfferView.h"
#include "game/features/structure/view/StructurePreviewWidget.h"
#include "game/ui/registry/UiTemplatesCatalogue.h"
#include "game/ui/widgets/ResourceAmountWidget.h"
#include "game/ui/widgets/ResourceItemView.h"

namespace Zavrinto::Content {

using namespace Engine;
using namespace Game;

namespace Keys = LocaKeys::Base;

namespace {

constexpr float PictureSize = 360;
// How many preview pictures UnlockPreviews makes. The number is fixed when the tree is built,
// whatever a house unlocks.
constexpr int PreviewCount = 3;

// The sprite is taken by value and moved on, which spares a second copy of the pointer.
Element Counter(SpritePtr icon, const Element& count)
{
    return Row(Icon(std::move(icon), 72), count).Gap(Theme::SmallGap);
}

void BuildBuyProperty(SceneObject& root)
{
    namespace Texts = Keys::PropertyBuyPopup;
    Dialog<BuyPropertyPopupPresenter>(root, [](auto& view) {
        // Both counters are described ahead of the column, which keeps the rows below short; their
        // texts are still wired to the dialog's presenter.
        const Element structures = Counter(Emoji("🏠"), Heading().Named("Structures").Into(view.structureCountText));
        const Element keyItems = Counter(Emoji("🌟"), Heading().Named("KeyItems").Into(view.keyItemsCountText));
        // The offer button is wired twice, once as the button and once as the price it shows. Both
        // counts lie in one container, so hiding that removes the two rows together.
        return Column(Title(Texts::Headline), CloseButton().Into(view.closeButton),
                      Showcase(Icon(PictureSize).Into(view.propertyImage)),
                      Column(FactRow(Texts::StructureLabel, structures), FactRow(Texts::KeyItemsLabel, keyItems))
                          .Named("Counts")
                          .Gap(Theme::SmallGap)
                          .Into(view.structureCountContainer),
                      OfferButton("Base.PropertyBuyPopup.Buy").Into(view.buyButton).Into(view.buyPrice));
    });
}

/// The row is the amount's container, so that nothing is left of it for a structure without an effect.
Element StructureEffect()
{
    return Widget<StructureEffectWidget>([](auto& view) {
        // The text of the targets takes the spare width, so that the currency and the factor stand
        // together at the right end.
        return ListRow(Icon(80).Into(view.effectQuarterImage),
                       Label()
                           .Named("Targets")
                           .TextColor(Theme::SoftInk)
                           .Align(Anchor::Left)
                           .Grow()
                           .Into(view.effectQuarterTypeText),
                       Icon(72).Into(view.effectCurrencyImage),
                       Heading().Named("Factor").TextColor(Theme::GoodInk).Into(view.effectAmountText))
            .Named("Effect")
            .Gap(Theme::SmallGap)
            .Into(view.effectAmountContainer);
    });
}

Element UnlockPreviews()
{
    return Widget<StructurePreviewWidget>([](auto& view) {
        // Indices start at 0 and names at 1: index 2 makes Preview3. Every picture is wired to the
        // same field, structurePreviewImage, and the name is what tells them apart in the tree.
        const auto preview = [&view](int index) {
            return Element(fmt::format("Preview{}", index + 1))
                .With<RawImage>()
                .Size(230)
                .Into(view.structurePreviewImage);
        };
        return Card(Label("Base.StructureBuyPopup.Unlocks").TextColor(Theme::SoftInk),
                    Row().Gap(Theme::SmallGap).AddEach(PreviewCount, preview))
            .Named("Unlocks");
    });
}

Element BuyStructureButton()
{
    return Widget<BuyStructureButtonWidget>([](auto& view) {
        // The Stack is the widget's own element, with the button as its child. The button's two
        // handles belong to this widget, not to the dialog around it.
        return Stack(OfferButton(Keys::Generic::Build).Into(view.buyButton).Into(view.buyButtonResourceItemView));
    });
}

/// A dialog's column. `extra` is what the structure gives besides influence.
Element StructureOffer(const Element& closeButton, const Element& extra)
{
    // Both parameters are references, and capturing by value copies the elements themselves. The
    // callers pass temporaries, which a capture by reference could outlive.
    return Widget<StructureOfferView>([=](auto& view) {
        const Element reward = ListRow(
            Label().TextColor(Theme::SoftInk).Align(Anchor::Left).Grow().Into(view.rewardHeader),
            Counter(Artwork::Influence(), ResourceAmount().FontSize(Theme::HeadingText).Into(view.rewardAmountWidget)));
        // The close button comes from outside because it is wired to a field of the dialog's
        // presenter, which StructureOfferView does not know. The title is built without a text and
        // is reached through view.headline.
        return Column(Title().Into(view.headline), closeButton, Showcase(Icon(PictureSize).Into(view.structureImage)),
                      Well(Label(Keys::StructureBuyPopup::EffectHeadline), reward.Named("Reward"), extra),
                      BuyStructureButton().Into(view.buyButtonWidget));
    });
}

void BuildBuyStructure(SceneObject& root)
{
    Dialog<BuyStructurePopupPresenter>(root, [](auto& view) {
        // Two views are wired in one expression: the close button and the effect go to the
        // presenter, while headline, picture and reward go to the offer view, which the presenter
        // gets as a whole.
        return StructureOffer(CloseButton().Into(view.closeButton), StructureEffect().Into(view.structureEffectWidget))
            .Into(view.offerView);
    });
}

void BuildBuyHouse(SceneObject& root)
{
    Dialog<BuyHouseStructurePopupPresenter>(root, [](auto& view) {
        // Differs from BuildBuyStructure only in the last part, where the unlock previews take the
        // place of the effect. A change to the common layout belongs in StructureOffer and reaches
        // both.
        return StructureOffer(CloseButton().Into(view.closeButton),
                              UnlockPreviews().Into(view.structureUnlockPreviewWidget))
            .Into(view.offerView);
    });
}

void BuildStructureInfo(SceneObject& root)
{
    Dialog<InfoStructurePopupPresenter>(root, [](auto& view) {
        // Shows picture and effect without StructureOffer, since there is nothing to buy and so no
        // price or reward to wire.
        return Column(Title().Into(view.headline), CloseButton().Into(view.closeButton),
                      Showcase(Icon(PictureSize).Into(view.structureImage)),
                      StructureEffect().Into(view.structureEffectWidget));
    });
    // Of the four dialogs here only this one makes this call; the three with a purchase do without
    // it.
    CloseOnScrimTap(root);
}

} // namespace

void RegisterPropertyDialogViews()
{
    using Catalogue = UiTemplatesCatalogue;
    // A purchase of a house has its own entry beside that of other structures, so the code that
    // opens a dialog must pick the right one of the two.
    Catalogue::Register(&Catalogue::PropertyBuyPopup, BuildBuyProperty);
    Catalogue::Register(&Catalogue::StructureBuyPopup, BuildBuyStructure);
    Catalogue::Register(&Catalogue::StructureBuyHousePopup, BuildBuyHouse);
    Catalogue::Register(&Catalogue::StructureInfoPopup, BuildStructureInfo);
}

} // namespace Zavrinto::Content
