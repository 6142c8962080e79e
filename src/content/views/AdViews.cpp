/*
 * Lays out the two ad buttons of the HUD and three ad dialogs, and hands the dialog builders to
 * UiTemplatesCatalogue. A builder composes elements in a callback that receives the presenter, and
 * Into stores labels, buttons and containers in its fields, through which the game code reaches
 * them. The two currency dialogs share one builder and differ in their texts and picture, while
 * the campaign dialog has its own layout. In both layouts CloseOnScrimTap follows Dialog, because
 * it works on the finished panel.
 */
#include "content/views/AdViews.h"

#include "content/sprites/Artwork.h"
#include "content/theme/Elements.h"
#include "content/theme/Widgets.h"
#include "game/design/DesignIds.h"
#include "game/features/ads/view/AdCampaignPopupPresenter.h"
#include "game/features/ads/view/AdGetCurrencyPopupPresenter.h"
#include "game/features/ads/view/AdHudOfferMediator.h"
#include "game/features/ads/view/AdHudOfferView.h"
#include "game/ui/registry/UiTemplatesCatalogue.h"
#include "game/ui/widgets/DefaultButton.h"
#include "game/ui/widgets/DefaultProgressBar.h"

namespace Zavrinto::Content {

using namespace Engine;
using namespace Game;

namespace {

namespace Keys = LocaKeys::Base;

Element VideoMark(float size)
{
    return Icon(Emoji("🎬"), size).Named("Video");
}

Element AdOffer(std::string name, std::string adId, SpritePtr icon, Color color)
{
    // The callback copies the arguments, since it belongs to the returned element and may run
    // after this function has ended.
    return Widget<AdHudOfferView>([=](AdHudOfferView& offer) {
        offer.adDefinitionId = adId;
        return IconButton(icon, color, 132)
            .Named(name)
            .Add(VideoMark(56).Pin(Anchor::BottomRight, {10, -6}))
            .Pulsing(1.05f, 1.8f)
            .Into(offer.button);
    });
}

Element Spinner()
{
    return Icon(Shapes::Spinner(), 56).Named("Spinner").Spinning(1);
}

// Filled by position, so the three strings must stay in the order headline, description, button:
// they share one type, and a swap would still compile. The struct only points at its texts and
// doesn't own them.
struct CurrencyOffer {
    const char* Headline;
    const char* Description;
    const char* Button;
    SpritePtr Icon;
};

void BuildCurrencyOffer(SceneObject& root, const CurrencyOffer& texts)
{
    // Holds `texts` by reference. The callers pass a temporary that ends with their call, so this
    // callback must not be kept for later.
    Dialog<AdGetCurrencyPopupPresenter>(root, [&texts](AdGetCurrencyPopupPresenter& view) {
        return Column(Title(texts.Headline, Theme::Green), CloseButton().Into(view.closeButton),
                      Node(Sunburst(460), Icon(texts.Icon, 230).Pin(Anchor::Center).Bobbing(18, 1.8f)).Size(440, 320),
                      OutlinedLabel().Named("Amount").FontSize(Theme::HeroText).Into(view.amountText),
                      Paragraph(texts.Description),
                      ButtonWith(Theme::Green, VideoMark(72), ButtonLabel(Theme::Green, texts.Button))
                          .Named("Watch")
                          .MinWidth(500)
                          .Into(view.adButton));
    });
    CloseOnScrimTap(root);
}

void BuildSoftCurrencyOffer(SceneObject& root)
{
    namespace Texts = Keys::AdsGetSoftCurrencyPopup;
    BuildCurrencyOffer(root, {Texts::Headline, Texts::Description, Texts::Button, Artwork::Cash()});
}

void BuildSpecialCurrencyOffer(SceneObject& root)
{
    namespace Texts = Keys::AdsGetSpecialCurrencyPopup;
    BuildCurrencyOffer(root, {Texts::Headline, Texts::Description, Texts::Button, Artwork::Coin()});
}

// Builds both text blocks and both video buttons and hides none of them. Which ones show together
// is up to the code that holds the view's fields.
void BuildCampaign(SceneObject& root)
{
    namespace Texts = Keys::AdsCampaignPopup;
    Dialog<AdCampaignPopupPresenter>(root, [](AdCampaignPopupPresenter& view) {
        // The parts are composed here but placed by the Column at the end, so their order on the
        // screen comes from that call and not from the order of these variables.
        const Element explanation =
            Row(OutlinedLabel()
                    .Named("Value")
                    .FontSize(Theme::HeroText)
                    .TextColor(Theme::Gold)
                    .Into(view.explanationValueText),
                Column(Icon(Emoji("⏰"), 64), Heading().Named("Duration").Into(view.explanationDurationText)))
                .Named("Explanation")
                .Gap(Theme::LargeGap)
                .Background(Theme::Well)
                .Padding(40, Theme::Gap)
                .Into(view.explanationContainer);
        // The bar grows into the width that the value beside it leaves free. Both hints are built,
        // each with its own field, so they can be switched separately.
        const Element progress =
            Column(Row(OutlinedLabel()
                           .Named("Value")
                           .FontSize(Theme::TitleText)
                           .TextColor(Theme::Gold)
                           .Into(view.progressValueText),
                       ProgressBar(Theme::Orange, 64).Named("Remaining").Grow().Into(view.progressBar))
                       .Gap(Theme::Gap),
                   Caption(Texts::HintWatch).Named("WatchHint").Into(view.watchHint),
                   Caption(Texts::HintMax).Named("MaxedHint").Into(view.maxedHint))
                .Named("Progress")
                .Gap(Theme::SmallGap)
                .Background(Theme::Well)
                .Padding(40, Theme::Gap)
                .Into(view.progressContainer);
        // This spinner and the one in `addTime` go into the same field, so code that works on
        // adLoadingSpinners reaches both buttons.
        const Element watch = ButtonWith(Theme::Green, VideoMark(72), ButtonLabel(Theme::Green, Texts::ButtonWatch),
                                         Spinner().Into(view.adLoadingSpinners))
                                  .Named("Watch")
                                  .MinWidth(500)
                                  .Into(view.watchButton);
        // Reads as a word, a value and a smaller unit. The last two are separate labels without a
        // text of their own, so that they can be filled through the view.
        const Element addTime =
            ButtonWith(Theme::Green, VideoMark(72), ButtonLabel(Theme::Green, Texts::ButtonAdd),
                       ButtonLabel(Theme::Green).Named("AddValue").Into(view.addTimeButtonValueText),
                       ButtonLabel(Theme::Green).Named("AddUnit").FontSize(38).Into(view.addTimeButtonUnitText),
                       Spinner().Into(view.adLoadingSpinners))
                .Named("AddTime")
                .MinWidth(500)
                .Into(view.watchToAddTimeButton);
        // The title has no key, because its text comes through headerText. The picture's box is
        // 280 high while its rays measure 420, so the column reserves less height than the rays
        // take.
        return Column(Title({}, Theme::Purple).Into(view.headerText), CloseButton().Into(view.closeButton),
                      Node(Sunburst(420), Icon(Emoji("🚀"), 220).Pin(Anchor::Center).Bobbing(16, 1.6f)).Size(420, 280),
                      Paragraph().Named("Claim").Into(view.claimText), explanation, progress, watch, addTime,
                      PrimaryButton(Texts::ButtonLimitReached).Named("Okay").MinWidth(500).Into(view.okayButton));
    });
    CloseOnScrimTap(root);
}

} // namespace

Element AdHudOffers(const Element& column)
{
    // The buttons are added to the caller's column, cash before coins, and both land in the
    // mediator's one field for offers.
    return Widget<AdHudOfferMediator>([column](AdHudOfferMediator& mediator) {
        return column.Add(
            AdOffer("FreeCash", AdConstants::AdsSoftCurrency, Artwork::Cash(), Theme::Green).Into(mediator.offerViews),
            AdOffer("FreeCoins", AdConstants::AdsSpecialCurrency, Artwork::Coin(), Theme::Orange)
                .Into(mediator.offerViews));
    });
}

// Only passes the builders on; no dialog is built by this function itself.
void RegisterAdViews()
{
    UiTemplatesCatalogue::Register(&UiTemplatesCatalogue::AdFreeSoftCurrencyPopup, BuildSoftCurrencyOffer);
    UiTemplatesCatalogue::Register(&UiTemplatesCatalogue::AdFreeSpecialCurrencyPopup, BuildSpecialCurrencyOffer);
    UiTemplatesCatalogue::Register(&UiTemplatesCatalogue::AdCampaignPopup, BuildCampaign);
}

} // namespace Zavrinto::Content
