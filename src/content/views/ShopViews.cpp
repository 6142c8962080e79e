/*
 * Builds the shop tab, the store's product list and two purchase prompts, and registers their
 * builders with the template catalogue. The element trees hold empty lists and unfilled texts that
 * are bound to presenter fields through Into. Rows and cells are not placed in the lists here:
 * they are made into templates and handed to the presenter once its tree stands. The gem packs and
 * the store offers share one cell, OfferCell, which differs by row type in its price button.
 */
#include "content/views/ShopViews.h"

#include "content/sprites/Artwork.h"
#include "content/theme/Elements.h"
#include "content/theme/Widgets.h"
#include "content/views/RewardCards.h"
#include "engine/ui/controls/ScrollView.h"
#include "game/features/chest/view/RewardCardView.h"
#include "game/ui/dialogs/shop/BuyMissingResourcesPopupPresenter.h"
#include "game/ui/dialogs/shop/BuyMoreCurrencyPopupPresenter.h"
#include "game/ui/dialogs/shop/LootboxShopView.h"
#include "game/ui/dialogs/shop/MockShopPresenter.h"
#include "game/ui/dialogs/shop/ShopOfferListItemView.h"
#include "game/ui/dialogs/shop/ShopPopupPresenter.h"
#include "game/ui/registry/UiTemplatesCatalogue.h"
#include "game/ui/widgets/CostButton.h"
#include "game/ui/widgets/CountdownText.h"
#include "game/ui/widgets/IconWithTextView.h"
#include "game/ui/widgets/ResourceItemView.h"
#include "game/ui/widgets/ScrollRectCulledElement.h"
#include "game/ui/widgets/ToggleView.h"

namespace Zavrinto::Content {

using namespace Engine;
using namespace Game;

namespace {

namespace Keys = LocaKeys::Base;

// The bars of the HUD lie over the tab.
constexpr float TopBarRoom = 240;
constexpr float BottomBarRoom = 210;

// The card inside leaves 10 free above and below, so it is 240 high and two neighbouring rows are
// at least 20 apart.
constexpr Vector2 ChestRowSize{960, 260};
// Three cells take 900 of the width, and the two gaps between them come on top.
constexpr Vector2 OfferSize{300, 470};
// Shrinks the 280 by 380 reward card to 201.6 by 273.6. Of a cell's height of 470 that leaves
// 196.4 for the gap and the price button.
constexpr float OfferCardScale = 0.72f;

Element ChestRow()
{
    // A row is either claimable or waiting. Both states are built, and isClaimableToggle switches
    // between the claim button and the countdown, so they take turns in the same place at the
    // right end.
    return Widget<LootboxShopView>([](LootboxShopView& row) {
        const Element claim = BuyButton(Keys::LootboxShop::LootboxClaim).Named("Claim").Into(row.claimButton);
        // The countdown has a fixed size of 230 by 64, so the pill keeps its width while the
        // digits change.
        const Element waiting =
            Row(Icon(Emoji("⏳"), 56),
                Heading().Named("Countdown").Size(230, 64).With<CountdownText>().Into(row.countdown))
                .Gap(Theme::SmallGap)
                .Background(Theme::Pill(Theme::Sand))
                .Padding(24, 16);
        // The middle column grows into the free width and so pushes the claim state to the right
        // edge, however long the chest's name is.
        const Element content = Row(Icon(200).Named("Chest").Into(row.image),
                                    Column(Heading().Named("Name").Align(Anchor::Left).Into(row.lootboxLabel),
                                           Row(IconWithText(64).Named("First").Into(row.previewFirst),
                                               IconWithText(64).Named("Second").Into(row.previewSecond))
                                               .Gap(Theme::Gap))
                                        .Align(Anchor::Left)
                                        .Gap(Theme::SmallGap)
                                        .Grow(),
                                    EitherOr(claim, waiting).Named("ClaimState").Into(row.isClaimableToggle))
                                    .Named("Content")
                                    .Background(Theme::Card)
                                    .Padding(Theme::Gap, Theme::SmallGap)
                                    .Gap(Theme::Gap)
                                    .Fill(0, 10, 0, 10);
        // The size and the culling sit on the outer node, with everything visible in its child
        // Content. The row therefore keeps its height in the list even when that child is switched
        // off.
        return Node(content).Named("ChestRow").Size(ChestRowSize.x, ChestRowSize.y).With<ScrollRectCulledElement>();
    });
}

/// A gem pack's price is money, and a store offer's is paid in a currency of the game, which its icon names.
template <class Row>
Element PriceOf(Row& row)
{
    // Decided at compile time, so a row type without a costIcon still compiles. The match is
    // exact: a class derived from ShopOfferListItemView would get the plain button.
    if constexpr (std::same_as<Row, ShopOfferListItemView>)
        return ButtonWith(Theme::Green, Icon(64).Named("Currency").Into(row.costIcon), ButtonLabel(Theme::Green));
    else
        return BuyButton();
}

/// A gem pack or a store offer: its picture over the card of its reward, and a green price button.
template <class Row>
Element OfferCell(std::string name)
{
    // Row must have the fields rewardCardView, offerImage, CostButton and CostText, or the
    // template does not compile. The name is copied into the callback, so it does not depend on
    // the caller's string.
    return Widget<Row>([name](Row& row) {
        const Element card = RewardCard(OfferCardScale).Into(row.rewardCardView);
        // The node takes the size of the shrunken card, so the column lays out the picture without
        // empty space around it. The offer image hangs 18 over the card's top left corner and
        // needs no room of its own. The one price button fills both the button field and the text
        // field.
        return Column(Node(card.Pin(Anchor::Center),
                           Icon(120).Named("OfferImage").Pin(Anchor::TopLeft, {-18, 18}).Into(row.offerImage))
                          .Size(RewardCardSize.x * OfferCardScale, RewardCardSize.y * OfferCardScale),
                      PriceOf(row).Named("Buy").MinWidth(260).Into(row.CostButton).Into(row.CostText))
            .Named(name)
            .Gap(Theme::SmallGap)
            .Size(OfferSize.x, OfferSize.y);
    });
}

Element Section(std::string_view key, const Element& content)
{
    // Returns heading and content as one column, so a caller can bind them together and hide a
    // section without leaving its heading behind.
    return Column(Heading(key).FontSize(Theme::TitleText).Outlined(), content).Gap(Theme::Gap);
}

void BuildLootboxShop(SceneObject& root)
{
    // The ribbon stands outside the scrolling list and stays in place while the sections move. Of
    // the three sections just the chests' is bound as a whole, heading included; for the other two
    // the presenter gets the grids. The padding of 240 above and 210 below keeps the content clear
    // of the HUD's bars.
    auto& shop = FullScreen<MockShopPresenter>(root, [](MockShopPresenter& view) {
        const Element chests = Column().Named("Chests").Gap(Theme::Gap).Into(view.lootboxContainer);
        const Element packs = Grid(3, OfferSize).Named("Gems").Gap(Theme::Gap).Into(view.premiumOffersContrainer);
        const Element offers =
            Grid(3, OfferSize).Named("Offers").Gap(Theme::Gap).Into(view.managerCardsOffersContainer);
        return Column(Ribbon(Keys::ShopPopup::Headline, Theme::Purple),
                      FadingList(Column(Section(Keys::LootboxShop::HeadlineLootbox, chests)
                                            .Named("ChestSection")
                                            .Into(view.lootboxSection),
                                        Section(Keys::ShopPopup::BuyPremiumCurrency, packs),
                                        Section(Keys::ShopPopup::BuySpecialCurrency, offers))
                                     .Gap(Theme::LargeGap)
                                     .Padding(Theme::Gap, Theme::Gap, Theme::Gap, 60),
                                 Theme::Sand)
                          .Into(view.scrollRect))
            .Gap(Theme::SmallGap)
            .Padding(0, TopBarRoom, 0, BottomBarRoom);
    });
    shop.isFullScreen = true;
    // The lists stay empty until rows are made from these templates. Both offer templates have the
    // same layout and differ in the row class that drives them.
    shop.lootboxShopTemplate = MakeTemplate("LootboxShopRow", ChestRow());
    shop.premiumOfferTemplate = MakeTemplate("PremiumOffer", OfferCell<MockShopOfferListItemView>("PremiumOffer"));
    shop.managerCardsOfferTemplate = MakeTemplate("ManagerCardsOffer", OfferCell<ShopOfferListItemView>("Offer"));
}

Element ProductRow()
{
    // The name grows, which lines the price buttons up at the right edge. Button and price text
    // are bound from the same element.
    return Widget<ShopListItemView>([](ShopListItemView& row) {
        return ListRow(Icon(Artwork::Gem(), 96),
                       Heading().Named("Name").Align(Anchor::Left).Grow().Into(row.PackageNameText),
                       BuyButton().Named("Buy").Into(row.button).Into(row.PriceText))
            .Named("Product");
    });
}

void BuildStoreProducts(SceneObject& root)
{
    // Unlike the shop tab it has a close button of its own, Done, and leaves just 120 free above
    // and below. Done stands below the list and so does not scroll away with the products.
    auto& shop = FullScreen<ShopPopupPresenter>(root, [](ShopPopupPresenter& view) {
        return Column(Ribbon(Keys::ShopPopup::Headline, Theme::Purple),
                      FadingList(Column().Named("Products").Gap(Theme::Gap).Padding(Theme::Gap).Into(view.ItemList),
                                 Theme::Sand),
                      PrimaryButton(Keys::Generic::Done).Named("Done").Into(view.closeButton))
            .Gap(Theme::Gap)
            .Padding(0, 120, 0, 120);
    });
    shop.isFullScreen = true;
    shop.TemplateShopListItem = MakeTemplate("ShopProduct", ProductRow());
}

void BuildBuyMissing(SceneObject& root)
{
    // The well is an empty column that grows with the number of missing resources. The price
    // button below it is bound without a price.
    auto& prompt = Dialog<BuyMissingResourcesPopupPresenter>(root, [](BuyMissingResourcesPopupPresenter& view) {
        return Column(Title(Keys::BuyMissingResourcesPopup::Headline), CloseButton().Into(view.closeButton),
                      Paragraph("Base.BuyMissingResourcesPopup.Description"),
                      Column()
                          .Named("Missing")
                          .Gap(Theme::SmallGap)
                          .Background(Theme::Well)
                          .Padding(Theme::Gap)
                          .Into(view.BuyMissingResourcesList),
                      PriceButton().Named("BuyMissing").MinWidth(440).Into(view.BuyMissingResourcesButton));
    });
    // One line of the list above, set after the dialog exists because the template belongs to its
    // presenter.
    prompt.TemplateBuyMissingResourcesListItem =
        MakeTemplate("MissingResource", ResourceItem(84).Named("MissingResource"));
}

void BuildBuyMoreCurrency(SceneObject& root)
{
    // The headline, picture, amount and description are left blank and bound, so one dialog serves
    // for different currencies. The button's text alone is a fixed key.
    Dialog<BuyMoreCurrencyPopupPresenter>(root, [](BuyMoreCurrencyPopupPresenter& view) {
        return Column(Title().Into(view.HeadlineText), CloseButton().Into(view.closeButton),
                      Node(Sunburst(440), Icon(220).Named("Currency").Pin(Anchor::Center).Into(view.CurrencyImage),
                           OutlinedLabel()
                               .Named("Amount")
                               .FontSize(Theme::TitleText)
                               .Pin(Anchor::Bottom, {0, 30})
                               .Into(view.CurrencyAmountText))
                          .Size(440, 340),
                      Paragraph().Into(view.DescriptionText),
                      PrimaryButton(Keys::BuyMoreCurrencyPopupPresenter::OpenStoreButton)
                          .Named("OpenStore")
                          .MinWidth(440)
                          .Into(view.OpenStoreButton));
    });
    // Comes after the dialog has been built on the root. A tap beside the dialog then closes it as
    // the close button does; the prompt for missing resources makes no such call.
    CloseOnScrimTap(root);
}

} // namespace

void RegisterShopViews()
{
    // Stores the builders and builds nothing yet. Each takes a bare root, so the functions can be
    // registered as they are.
    UiTemplatesCatalogue::Register(&UiTemplatesCatalogue::LootboxShopPopup, BuildLootboxShop);
    UiTemplatesCatalogue::Register(&UiTemplatesCatalogue::ShopPopup, BuildStoreProducts);
    UiTemplatesCatalogue::Register(&UiTemplatesCatalogue::BuyMissingResourcesPopup, BuildBuyMissing);
    UiTemplatesCatalogue::Register(&UiTemplatesCatalogue::BuyMoreCurrencyPopup, BuildBuyMoreCurrency);
}

} // namespace Zavrinto::Content
