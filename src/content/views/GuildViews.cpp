/*
 * Builds the guild and ranking views: the sliding chat panel, the search, details, members and
 * messages popups, and the ranking. Each Build function describes an element tree whose parts Into
 * ties to the presenter's fields, and where the view has a list it then gives the presenter a row
 * template made by one of the row functions. The presenters thus receive empty containers and the
 * templates to fill them with. The two Register functions at the end enter the builders in the
 * templates catalogue, guild and ranking apart.
 */
#include "content/views/GuildViews.h"

#include "content/theme/Elements.h"
#include "content/theme/Shapes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Toggle.h"
#include "game/features/guild/view/GuildDetailsPopupPresenter.h"
#include "game/features/guild/view/GuildMemberListEntry.h"
#include "game/features/guild/view/GuildMembersPopupPresenter.h"
#include "game/features/guild/view/GuildMessageListEntry.h"
#include "game/features/guild/view/GuildMessagesPopupPresenter.h"
#include "game/features/guild/view/GuildPanelPresenter.h"
#include "game/features/guild/view/GuildSearchButtonListEntry.h"
#include "game/features/guild/view/GuildSearchPopupPresenter.h"
#include "game/features/guild/view/GuildStickerListEntry.h"
#include "game/features/ranking/view/RankingListEntry.h"
#include "game/features/ranking/view/RankingPopupPresenter.h"
#include "game/ui/registry/UiTemplatesCatalogue.h"
#include "game/ui/widgets/ActivatableButton.h"
#include "zavcore/localization/LocaKeys.h"

namespace Zavrinto::Content {

using namespace Engine;
using namespace Game;

namespace Texts = LocaKeys::Base::Guild;

namespace {

// The width left between a dialog's side paddings. The search filters need it spelled out because
// they are pinned over the results.
constexpr float InnerWidth = Theme::DialogWidth - 2 * Theme::DialogPadding;
constexpr float RowButton = 104;
// Both sticker grids have three columns of this width, 750 units before gaps, which has to stay
// within InnerWidth.
constexpr float StickerWidth = 250;

// Like a text button, but carrying an ActivatableButton component, the type the presenters' join,
// request and post fields are filled from. The minimum width is a default: the post button sets
// its own afterwards.
Element ActivatableTextButton(Color color, std::string_view key)
{
    return ButtonWith<ActivatableButton>(color, ButtonLabel(color, key)).MinWidth(Theme::ButtonWidth);
}

/// Three side by side fit the dialog.
Element ActionButton(Color color, std::string_view key)
{
    // The usual minimum width is dropped to 0 so that the equal shares of the row decide the
    // width, even when they are narrower than a normal button.
    return TextButton(color, key).MinWidth(0).EqualWidth().Grow();
}

// Serves both the search filters and the guild details. The active and inactive labels lie in one
// Stack and so take up the same place, which keeps the row's width steady whichever of them shows.
// The row as a whole is the button, with the checkbox as a separate field inside it.
Element StickerRow()
{
    return Widget<GuildStickerListEntry>([](GuildStickerListEntry& row) {
        return Clickable(Row(Checkbox().Size(64).Into(row.stickerToggle),
                             Stack(Label().Named("Active").FontSize(Theme::SmallText).Into(row.activeStickerText),
                                   Label()
                                       .Named("Inactive")
                                       .FontSize(Theme::SmallText)
                                       .TextColor(Theme::SoftInk)
                                       .Into(row.inactiveStickerText))
                                 .Grow())
                             .Background(Theme::Pill(Theme::Sand))
                             .Padding(10, 0)
                             .Gap(6))
            .Named("Sticker")
            .Into(row.stickerButton);
    });
}

// The whole row is one button for choosing the guild. The name grows and the member count has a
// fixed width of 120, so the counts line up from row to row, and the two icons sit between them at
// the end of the name's line.
Element SearchRow()
{
    return Widget<GuildSearchButtonListEntry>([](GuildSearchButtonListEntry& row) {
        return Clickable(
                   ListRow(Icon(72).Named("Flag").Into(row.locale),
                           Column(Row(Label().Named("Name").Verbatim().Align(Anchor::Left).Grow().Into(row.nameText),
                                      Icon(Emoji("🏠"), 56).Named("Home").Into(row.homeSticker),
                                      Icon(Emoji("⭐"), 56).Named("CloseInLevel").Into(row.xpSticker))
                                      .Gap(6),
                                  Caption()
                                      .Named("Description")
                                      .Verbatim()
                                      .Wrapped()
                                      .Align(Anchor::Left)
                                      .Into(row.descriptionText))
                               .Gap(0)
                               .Grow(),
                           Label().Named("Members").Width(120).Into(row.membersText)))
            .Named("GuildRow")
            .Into(row.guildSelectionButton);
    });
}

/// One line of the chat, on a card of its own.
Element ChatLine()
{
    // Unlike the other rows with text, this one is not wrapped in a Widget and fills no fields, so
    // its paragraph can be told apart just by the object name "Text". Renaming it may break
    // whoever looks it up.
    return Column(Paragraph().Named("Text").FontSize(Theme::SmallText).Align(Anchor::Left))
        .Named("ChatLine")
        .Background(Theme::Card)
        .Padding(20, 10)
        .Grow();
}

// The guild panel rests tucked in beyond the screen's left edge with only its tab of buttons showing, and slides
// out far enough to stand whole on the screen, the tab then at its right. The screen is always 1080 units wide.
constexpr float ScreenWidth = 1080;
// Kept free on both sides of the panel once it has slid out.
constexpr float PanelMargin = 20;
constexpr float TabGap = Theme::Gap;
// One button's touch size plus the tab's padding on both sides. It must follow the Padding call on
// the tab in BuildGuildPanel, or the sum for ChatWidth no longer adds up.
constexpr float TabWidth = Theme::TouchSize + 2 * Theme::SmallGap;
// The chat takes what the margins, the gap and the tab leave over, so margin, chat, gap, tab and
// margin together make exactly 1080.
constexpr float ChatWidth = ScreenWidth - 2 * PanelMargin - TabGap - TabWidth;
// Its shadow stays within the gap, so that none of it shows beside the tab while the chat is tucked in.
constexpr Theme::SurfaceStyle ChatSurface = [] {
    // Works on a copy, so Theme::Panel keeps its own shadow and the tab, which uses it, is
    // unaffected. The lambda is called on the spot because the result has to be a constant.
    Theme::SurfaceStyle style = Theme::Panel;
    style.Shadow = TabGap;
    return style;
}();
// Matches the chat's padding of Theme::Gap on each side; both have to change together.
constexpr float ChatInner = ChatWidth - 2 * Theme::Gap;
// How far left of the screen's edge the panel rests. The chat and the gap fill exactly this
// distance, so the tab starts at x = 0.
constexpr float Tucked = ChatWidth + TabGap;

// Two nested nodes split the panel's position: GuildPanelPlace holds the resting offset, and
// GuildPanelRoot inside it is what the presenter gets to move. Position zero of the inner node is
// therefore the tucked-in state.
void BuildGuildPanel(SceneObject& root)
{
    auto& panel = Hud<GuildPanelPresenter>(root, [](auto& view) {
        // The unseen badge shares a Stack with the slide button so that it can sit on that
        // button's corner, and it starts hidden. All three buttons stay within reach while the
        // chat is tucked in, because they belong to the tab.
        const Element tab =
            Column(IconButton(Shapes::Cross(), Theme::Red).Named("CloseButton").Into(view.closeButton),
                   Stack(IconButton(Emoji("↔️"), Theme::Orange).Named("SlideButton").Into(view.slideOutButton),
                         Badge().Named("Unseen").Straddle(Anchor::TopRight).Hidden().Into(view.indicator)),
                   IconButton(Emoji("🔎"), Theme::Blue).Named("GuildsButton").Into(view.guildsButton))
                .Named("GuildPanelTab")
                .Background(Theme::Panel)
                .Padding(Theme::SmallGap)
                .Gap(Theme::SmallGap);
        // The title, header and input row are given ChatInner as their width, and the chat itself
        // ChatWidth, so that long texts wrap instead of widening the panel and upsetting the sums
        // above.
        const Element chat =
            Column(Heading(Texts::PanelTitle).Named("Title").Align(Anchor::Left).Width(ChatInner),
                   Caption().Named("Header").Wrapped().Align(Anchor::TopLeft).Width(ChatInner).Into(view.headerText),
                   ScrollList(Column().Named("Lines").Width(ChatInner - 32).Gap(8).Into(view.linesRoot))
                       .Named("Chat")
                       .Background(Theme::Well)
                       .Height(520),
                   Row(TextField(Texts::ChatPlaceholder).Named("ChatInput").Into(view.messageInputField),
                       PrimaryButton(Texts::Send).Named("SendButton").MinWidth(220).Into(view.sendButton))
                       .Width(ChatInner)
                       .Gap(Theme::SmallGap))
                .Named("GuildChat")
                .Background(ChatSurface)
                .Padding(Theme::Gap)
                .Gap(Theme::SmallGap)
                .Width(ChatWidth);
        // Relative to GuildPanelPlace, which lies at -Tucked. Adding Tucked + 20 puts the panel's
        // left edge at x = 20, and its right edge then falls at 1080 - 20 = 1060.
        view.guildSlideOutPosition = {Tucked + PanelMargin, 0, 0};
        // The panel rests where its parent is, so that sliding back returns it there.
        return Node(Node(Row(chat, tab)
                             .Named("GuildPanelRoot")
                             .Align(Anchor::TopLeft)
                             .Gap(TabGap)
                             .Pin(Anchor::BottomLeft)
                             .Into(view.guildPanelRoot))
                        .Named("GuildPanelPlace")
                        .Pin(Anchor::BottomLeft, {-Tucked, 350}))
            .Fill();
    });
    // Set on the presenter that Hud returns, since the template is no part of the panel's own
    // tree.
    panel.lineTemplate = MakeTemplate("GuildChatLine", ChatLine());
}

void BuildGuildSearch(SceneObject& root)
{
    // Three templates go to this presenter after the dialog is built: result rows, the dividers
    // and the filter stickers.
    auto& popup = Dialog<GuildSearchPopupPresenter>(root, [](auto& view) {
        // The filters start hidden and are stacked over the results instead of being placed above
        // them in the column. Opening them therefore covers part of the list without pushing the
        // list or the create button down. Their sticker grid is left empty, to be filled from
        // stickerListEntry.
        const Element filters =
            Column(Row(Checkbox().Named("CanJoin").Into(view.canJoinToggle),
                       Label(Texts::CanJoin).Align(Anchor::Left).Grow())
                       .Gap(Theme::SmallGap),
                   ChoiceField().Named("Locale").Into(view.localeDropdown), Label(Texts::Stickers).Align(Anchor::Left),
                   Grid(3, {StickerWidth, 84}).Named("Stickers").Into(view.stickersGroup))
                .Named("Filters")
                .Background(Theme::Card)
                .Padding(Theme::Gap)
                .Gap(Theme::SmallGap)
                .Pin(Anchor::Top)
                .Width(InnerWidth)
                .Hidden()
                .Into(view.extendedFiltersPanel);
        // The Stack and the scroll list inside it share the height of 760, so the dialog keeps its
        // size with no results as well as with many. The filters come after the list in the Stack,
        // to lie on top of it.
        return Column(
            Title(Texts::SearchHeadline), CloseButton().Into(view.closeButton),
            Row(TextField(Texts::SearchPlaceholder).Named("SearchInput").Into(view.searchInput),
                PrimaryButton(Texts::Search).Named("SearchButton").MinWidth(240).Into(view.searchButton))
                .Gap(Theme::SmallGap),
            Row(Checkbox().Named("MoreFilters").Into(view.extendFiltersButton),
                Label(Texts::Filters).Align(Anchor::Left).Grow())
                .Gap(Theme::SmallGap),
            Stack(ScrollList(Column().Named("Results").Gap(Theme::SmallGap).Into(view.searchContentRoot)).Height(760),
                  filters)
                .Height(760),
            BuyButton(Texts::Create).Named("CreateButton").Into(view.createButton));
    });
    popup.listEntryTemplate = MakeTemplate("GuildSearchRow", SearchRow());
    popup.borderListEntry = MakeTemplate("GuildSearchBorder", Divider());
    popup.stickerListEntry = MakeTemplate("GuildSearchSticker", StickerRow());
}

// Viewing and editing share one dialog. The tree holds both forms at once: texts beside input
// fields for name and description, and one group of buttons for each mode. None of them is hidden
// here, so the presenter has to choose what shows.
void BuildGuildDetails(SceneObject& root)
{
    auto& popup = Dialog<GuildDetailsPopupPresenter>(root, [](auto& view) {
        // Each text that can be edited is followed directly by its input field, so the layout
        // keeps its order when one takes the other's place. The locale dropdown, the application
        // checkbox and the sticker grid exist once and have no separate read-only form.
        const Element info =
            Column(Row(Icon(72).Named("Flag").Into(view.localeImg),
                       Heading().Named("Name").Verbatim().Align(Anchor::Left).Grow().Into(view.nameText),
                       Label().Named("Tag").Verbatim().TextColor(Theme::SoftInk).Into(view.tagText))
                       .Gap(Theme::SmallGap),
                   TextField(Texts::NamePlaceholder).Named("NameInput").Into(view.nameInput),
                   Paragraph().Named("Description").Verbatim().Align(Anchor::Left).Into(view.descriptionText),
                   TextField(Texts::DescriptionPlaceholder).Named("DescriptionInput").Into(view.descriptionInput),
                   Row(Label().Named("MembersCount").Align(Anchor::Left).Grow().Into(view.membersText),
                       PrimaryButton(Texts::Members).Named("MembersButton").MinWidth(260).Into(view.membersButton))
                       .Gap(Theme::SmallGap),
                   ChoiceField().Named("Locale").Into(view.localeDropdown),
                   Row(Checkbox().Named("ApplicationOnly").Into(view.applicationOnlyToggle),
                       Label(Texts::ApplicationOnly).Align(Anchor::Left).Grow())
                       .Gap(Theme::SmallGap),
                   Grid(3, {StickerWidth, 84}).Named("Stickers").Into(view.stickersGroup))
                .Background(Theme::Card)
                .Padding(Theme::Gap)
                .Gap(Theme::SmallGap);
        // The whole column is bound as one group, so the presenter can switch all of these buttons
        // together, while each button also has its own field for finer choices such as join or
        // apply.
        const Element viewActions =
            Column(Row(ActionButton(Theme::Blue, Texts::Applications)
                           .Named("ApplicationsButton")
                           .Into(view.applicationsButton),
                       ActionButton(Theme::Blue, Texts::Messages).Named("MessagesButton").Into(view.messagesButton))
                       .Gap(Theme::SmallGap),
                   Row(ActionButton(Theme::Orange, Texts::Edit).Named("EditButton").Into(view.editButton),
                       ActionButton(Theme::Red, Texts::Leave).Named("LeaveButton").Into(view.leaveButton))
                       .Gap(Theme::SmallGap),
                   Row(ActivatableTextButton(Theme::Green, Texts::Join).Named("JoinButton").Into(view.joinButton),
                       ActivatableTextButton(Theme::Green, Texts::Apply)
                           .Named("SendRequestButton")
                           .Into(view.sendRequestButton)))
                .Named("ViewActions")
                .Gap(Theme::SmallGap)
                .Into(view.viewActionsGroup);
        // The counterpart to viewActions, bound as a group of its own with cancel and save.
        const Element editActions = Row(SecondaryButton(Texts::Cancel).Named("CancelButton").Into(view.cancelButton),
                                        BuyButton(Texts::Save).Named("SaveButton").Into(view.saveButton))
                                        .Named("EditActions")
                                        .Gap(Theme::Gap)
                                        .Into(view.editActionsGroup);
        return Column(Title(Texts::DetailsHeadline), CloseButton().Into(view.closeButton), info, viewActions,
                      editActions);
    });
    // The same layout as the search's stickers, registered as a template of its own under a
    // different name.
    popup.stickerListEntry = MakeTemplate("GuildDetailsSticker", StickerRow());
}

// One row serves several situations, with a group of buttons for each: leaving, managing a member,
// and answering an application. Each group is bound as a whole besides its buttons, so the
// unwanted ones can be switched off together. The name column grows and takes up the space that
// remains.
Element MemberRow()
{
    return Widget<GuildMemberListEntry>([](GuildMemberListEntry& row) {
        // Takes icon and name by value and moves them on, and gives the five icon buttons the same
        // RowButton size so that the groups match in height.
        const auto small = [](SpritePtr icon, Color color, std::string name) {
            return IconButton(std::move(icon), color, RowButton).Named(std::move(name));
        };
        return ListRow(Column(Label().Named("Name").Align(Anchor::Left).Into(row.nameText),
                              Caption().Named("Role").Align(Anchor::Left).Into(row.roleText))
                           .Gap(0)
                           .Grow(),
                       Row(SecondaryButton(Texts::Leave).Named("LeaveButton").MinWidth(200).Into(row.leaveButton))
                           .Named("PlayerActions")
                           .Into(row.playerActions),
                       Row(small(Emoji("⬆️"), Theme::Green, "PromoteButton").Into(row.promoteButton),
                           small(Emoji("⬇️"), Theme::Orange, "DemoteButton").Into(row.demoteButton),
                           small(Emoji("🚪"), Theme::Red, "KickButton").Into(row.kickButton))
                           .Named("MemberActions")
                           .Gap(Theme::SmallGap)
                           .Into(row.memberActions),
                       Row(small(Emoji("✅"), Theme::Green, "AcceptButton").Into(row.acceptButton),
                           small(Emoji("❌"), Theme::Red, "RejectButton").Into(row.rejectButton))
                           .Named("ApplicationActions")
                           .Gap(Theme::SmallGap)
                           .Into(row.applicationActions))
            .Named("MemberRow");
    });
}

// The title is bound to a field and has no text key, unlike those of the search and details
// dialogs, so the presenter must supply it.
void BuildGuildMembers(SceneObject& root)
{
    auto& popup = Dialog<GuildMembersPopupPresenter>(root, [](auto& view) {
        return Column(
            Title().Into(view.titleText), CloseButton().Into(view.closeButton),
            ScrollList(Column().Named("Members").Gap(Theme::SmallGap).Into(view.membersContentRoot)).Height(1000));
    });
    popup.listEntryTemplate = MakeTemplate("GuildMemberRow", MemberRow());
}

// The text and its date grow to fill the row, which keeps the remove button at the right end
// however short the notice is.
Element NoticeRow()
{
    return Widget<GuildMessageListEntry>([](GuildMessageListEntry& row) {
        return ListRow(
                   Column(Paragraph().Named("Notice").Align(Anchor::Left).Into(row.messageText),
                          Caption().Named("Sent").Align(Anchor::Left).Into(row.sentDateText))
                       .Gap(0)
                       .Grow(),
                   IconButton(Emoji("🗑️"), Theme::Red, RowButton).Named("RemoveButton").Into(row.removeMessageButton))
            .Named("NoticeRow");
    });
}

void BuildGuildMessages(SceneObject& root)
{
    // The list is bound twice: the inner column takes the rows, while the scroll list around it
    // goes to scrollView, giving the presenter a hold on the scrolling itself. The fixed height of
    // 900 keeps the input row in place as notices are added.
    auto& popup = Dialog<GuildMessagesPopupPresenter>(root, [](auto& view) {
        return Column(Title(Texts::WallHeadline), CloseButton().Into(view.closeButton),
                      ScrollList(Column().Named("Notices").Gap(Theme::SmallGap).Into(view.messagesContentRoot))
                          .Height(900)
                          .Into(view.scrollView),
                      Row(TextField(Texts::WallPlaceholder).Named("NoticeInput").Into(view.messageInput),
                          ActivatableTextButton(Theme::Green, Texts::Post)
                              .Named("PostButton")
                              .MinWidth(220)
                              .Into(view.sendButton))
                          .Gap(Theme::SmallGap));
    });
    popup.listEntryTemplate = MakeTemplate("GuildNoticeRow", NoticeRow());
}

// Rank and score have fixed widths of 110 and 140 and the name grows between them, so the columns
// line up across both ranking lists, which are laid out independently.
Element RankingRow()
{
    return Widget<RankingListEntry>([](RankingListEntry& row) {
        return ListRow(Label().Named("Rank").Width(110).Into(row.rank),
                       Label().Named("Name").Align(Anchor::Left).Grow().Into(row.name),
                       Label().Named("Score").Width(140).Into(row.score))
            .Named("RankingRow")
            .Height(96);
    });
}

void BuildRanking(SceneObject& root)
{
    namespace Ranking = LocaKeys::Base::Ranking;
    // The top ranks stand in a plain column that grows with its entries, so they must stay few;
    // the nearby ranks scroll within 620 units. Both containers are filled from the single
    // rankingEntryTemplate.
    auto& popup = Dialog<RankingPopupPresenter>(root, [](auto& view) {
        return Column(
            Title(Ranking::Headline), CloseButton().Into(view.closeButton), Heading(Ranking::Top).Align(Anchor::Left),
            Column().Named("Top").Gap(6).Into(view.top5ContentRoot), Heading(Ranking::Nearby).Align(Anchor::Left),
            ScrollList(Column().Named("Nearby").Gap(6).Into(view.nearbyRanksContentRoot)).Height(620));
    });
    popup.rankingEntryTemplate = MakeTemplate("RankingRow", RankingRow());
}

} // namespace

// The catalogue is given the builder functions, not finished objects. Every guild builder above
// must be listed here to be found under its catalogue member.
void RegisterGuildViews()
{
    UiTemplatesCatalogue::Register(&UiTemplatesCatalogue::GuildPanel, BuildGuildPanel);
    UiTemplatesCatalogue::Register(&UiTemplatesCatalogue::GuildSearchPopup, BuildGuildSearch);
    UiTemplatesCatalogue::Register(&UiTemplatesCatalogue::GuildDetailsPopup, BuildGuildDetails);
    UiTemplatesCatalogue::Register(&UiTemplatesCatalogue::GuildMembersPopup, BuildGuildMembers);
    UiTemplatesCatalogue::Register(&UiTemplatesCatalogue::GuildMessagesPopup, BuildGuildMessages);
}

// Kept apart from the guild's registration, so each has to be called for its views to be
// available.
void RegisterRankingViews()
{
    UiTemplatesCatalogue::Register(&UiTemplatesCatalogue::RankingPopup, BuildRanking);
}

} // namespace Zavrinto::Content
