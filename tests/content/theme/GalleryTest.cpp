/*
 * Puts the theme's elements together in one dialog, drives them with taps, typing and a drag, and
 * draws the sprites of the listed atlases on one sheet. BuildGallery is registered as the template
 * of ShopPopup, so opening that view builds the gallery inside a real popup. Building also fills
 * the handles in Gallery, which lets a test touch a control by its name and then check the state
 * of the same control. OpenGallery does this setup for the tests that need the dialog.
 */
#include "content/sprites/Artwork.h"
#include "content/theme/Elements.h"
#include "engine/render/Texture.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/ScrollView.h"
#include "game/design/DesignIds.h"
#include "game/design/definitions/ResourceDefinition.h"
#include "game/integration/ui/UiPresenterKestro.h"
#include "game/ui/icons/SpriteSheetCatalogue.h"
#include "game/ui/registry/UiTemplatesCatalogue.h"
#include "game/ui/widgets/CostButton.h"
#include "game/ui/widgets/DefaultProgressBar.h"
#include "game/ui/widgets/ToggleButton.h"
#include "tests/content/support/ViewTest.h"

namespace Testing {

using namespace Engine;
using namespace Zavrinto;
using namespace Zavrinto::Content;
namespace Keys = Core::LocaKeys::Base;

namespace {

/// One of every element.
struct Gallery : Game::UiPresenterKestro<> {
    // These handles are empty until BuildGallery ties each of them to its element with Into.
    Handle<Game::DefaultButton> buy;
    Handle<Game::CostButton> price;
    Handle<Game::DefaultProgressBar> progress;
    Handle<Game::ToggleButton> music;
    Handle<Toggle> tick;
    // Filled in the order of building, so index 0 is the tab named First and index 1 the one named
    // Second.
    std::vector<Handle<Toggle>> tabs;
    Handle<InputField> field;
    Handle<Dropdown> choice;
    Handle<ScrollView> list;
};

// The remainder keeps the chest kind within 0 to 4, so entry 7 shows kind 2.
Element Entry(int index)
{
    return ListRow(Icon(Artwork::Chest(Artwork::ChestKind(index % 5))),
                   Column(Label().Saying(fmt::format("Chest number {}", index)), Caption().Saying("Full of surprises"))
                       .Align(Anchor::Left)
                       .Gap(0)
                       .Grow(),
                   Pill(Icon(Artwork::Gem(), 52), OutlinedLabel().Saying("25")), InfoButton());
}

void BuildGallery(SceneObject& root)
{
    Dialog<Gallery>(root, [](auto& view) {
        return Column(Title(Keys::LootboxShop::HeadlineShop), CloseButton().Into(view.closeButton),
                      Tabs(Tab(Keys::LootboxShop::HeadlineLootbox).Named("First").Into(view.tabs),
                           Tab(Keys::Navigation::Managers).Named("Second").Into(view.tabs)),
                      ScrollList(Column().AddEach(8, Entry).Gap(Theme::SmallGap)).Height(380).Into(view.list),
                      Well(Row(Icon(Artwork::Cash()), Icon(Artwork::Coin()), Icon(Artwork::TownFunds()),
                               Icon(Artwork::Influence()), Icon(Artwork::Cards())),
                           ProgressBar().Into(view.progress)),
                      Row(Switch().Into(view.music), Checkbox().Into(view.tick), Spacer(),
                          Bubble(Label(Keys::Generic::New)),
                          IconButton(Shapes::Plus(), Theme::Green).Add(Badge().Saying("3"))),
                      Row(TextField(Keys::Generic::Manager).EqualWidth().Into(view.field),
                          ChoiceField().EqualWidth().Into(view.choice)),
                      Divider(),
                      Row(PriceButton().EqualWidth().Into(view.price),
                          BuyButton(Keys::Generic::Automate).EqualWidth().Into(view.buy)),
                      Row(SecondaryButton(Keys::Generic::No), PrimaryButton(Keys::Generic::Retry)));
    });
}

class GalleryTest : public ViewTest {
protected:
    // The template must be registered before Open, and the view must be open before Shown, which
    // throws when it finds no active Gallery.
    Gallery& OpenGallery()
    {
        Game::UiTemplatesCatalogue::Register(&Game::UiTemplatesCatalogue::ShopPopup, BuildGallery);
        StartViews();
        Open(Game::UiViews::ShopPopup, Game::UiLayers::Popups);
        auto& gallery = Shown<Gallery>();
        // A cost is passed as a negative amount, and the button shows it without the sign.
        gallery.price->SetCost(-250, Definition<Game::ResourceDefinition>(Game::ResourceConstants::Premium));
        // Turns the button off and greys it too, so the snapshots include the disabled look.
        gallery.buy->SetInteractable(false, true);
        // The fill and the text are set separately, so they have to be kept in step by hand: 6 of
        // 10 is 0.6.
        gallery.progress->SetProgress(0.6f);
        gallery.progress->SetText(6, 10);
        gallery.choice->SetOptions({"Open", "By request", "Closed"});
        return gallery;
    }
};

} // namespace

TEST_F(GalleryTest, EveryControlTakesRealInput)
{
    Gallery& gallery = OpenGallery();

    // Tapping both tabs in turn shows that switching one on switches the other off.
    Tap("First");
    Tap("Second");
    EXPECT_FALSE(gallery.tabs[0]->IsOn());
    EXPECT_TRUE(gallery.tabs[1]->IsOn());
    Tap("Switch");
    EXPECT_TRUE(gallery.music->IsToggled());
    Tap("Checkbox");
    EXPECT_TRUE(gallery.tick->IsOn());
    Tap("TextField");
    // The tag must come back exactly as typed and not be swallowed as text formatting.
    Hand().Type("<b>Brim");
    EXPECT_EQ(TextOf("TextField/Text"), "<b>Brim");
    Snapshot("gallery");

    Tap("ChoiceField");
    Snapshot("gallery-choices");
    // Options are numbered from 0, so Option2 is the third one, "Closed".
    Tap("Option2");
    EXPECT_EQ(TextOf("ChoiceField"), "Closed");

    // A vertical position of 1 is the top of the list, so the drag has to bring it clearly below
    // that.
    const Vector2 list = TestInput::CenterOf(Find("List"));
    Hand().Drag(list, list + Vector2(0, 80));
    EXPECT_LT(gallery.list->NormalizedPosition().y, 0.95f);

    // Comes last, because it takes away the popup that the steps above need.
    Tap("CloseButton");
    EXPECT_FALSE(IsShown("ShopPopup"));
}

TEST_F(GalleryTest, FitsInGermanOnALargeScreenAndObeysTheBackKey)
{
    UseScreen(1080, 1920);
    OpenGallery();
    // The language changes while the dialog is already open, so its texts must follow without the
    // view being opened again.
    UseLanguage(Core::Locale::de_DE);
    EXPECT_EQ(TextOf("SecondaryButton"), "Nein");
    Snapshot("gallery-large-de");

    PressBack();
    EXPECT_FALSE(IsShown("ShopPopup"));
}

TEST_F(GalleryTest, EverySpriteOfEveryAtlasShowsSomething)
{
    using Atlases = Game::SpriteSheetCatalogue;
    UseScreen(1080, 1920);
    StartViews();

    std::vector<Element> icons;
    // Each entry is a pointer to a member of the catalogue, read below from a temporary catalogue
    // to get the atlas address.
    for (const auto entry : {&Atlases::ResourceIconAtlas, &Atlases::IconAtlas, &Atlases::IllustrationsAtlas,
                             &Atlases::ManagerPortraitAtlas, &Atlases::QuestTaskIconAtlas, &Atlases::BuildingIconAtlas,
                             &Atlases::StructureIconAtlas, &Atlases::BuffTypeIconAtlas, &Atlases::QuarterPreviewAtlas,
                             &Atlases::QuarterCategoryAtlas, &Atlases::PropertyAtlas, &Atlases::ShopOffersAtlas}) {
        for (const auto& [name, sprite] : Assets::Instance().Load<SpriteAtlas>((Atlases().*entry).Address)->Sprites()) {
            // One non-zero pixel is enough to pass; a texture with nothing but zeros fails under
            // the sprite's name.
            EXPECT_TRUE(std::ranges::any_of(sprite->GetTexture()->Pixels(), std::identity())) << name;
            // Sprites with these prefixes are still checked above, but they are left out of the
            // drawn sheet.
            if (!name.starts_with("icon_questline") && !name.starts_with("icon_resource.manager"))
                icons.push_back(Icon(sprite));
        }
    }
    // Eleven cells of 92 with ten gaps of 4 make a row 1052 wide.
    Show(Grid(11, {92, 92}).Gap(4).Background(Theme::Flat(Theme::Cream)).AddAll(icons).Fill());
    Snapshot("sprites");
}

} // namespace Testing
