/*
 * Opens the guild and ranking views on a test screen, feeds them state through the services as
 * server pushes would, taps controls by name, and checks what is shown, which requests went out
 * and how the screen looks. The fixture installs the features and starts the views; a test then
 * sets the player's guild and role, opens a view with its UI data and reads the result. Views are
 * read after a settling step, so a service update made by hand is followed by Settle or
 * SettleNetwork. Chat tests go further down and talk to a loopback socket peer. Two tests need no
 * screen and call static functions of the guild list entry and the ranking popup.
 */
#include "engine/net/Network.h"
#include "engine/render/Screen.h"
#include "engine/text/RichText.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/Selectable.h"
#include "game/design/definitions/GuildDefinitions.h"
#include "game/features/guild/GuildInstaller.h"
#include "game/features/guild/GuildUiData.h"
#include "game/features/guild/IGuildChatService.h"
#include "game/features/guild/IGuildService.h"
#include "game/features/guild/view/GuildDetailsPopupPresenter.h"
#include "game/features/guild/view/GuildSearchButtonListEntry.h"
#include "game/features/ranking/IRankingService.h"
#include "game/features/ranking/RankingInstaller.h"
#include "game/features/ranking/RankingUiData.h"
#include "game/features/ranking/view/RankingPopupPresenter.h"
#include "game/network/NetworkMessages.h"
#include "game/ui/services/BackButtonModel.h"
#include "schema/guild.pb.h"
#include "tests/content/support/ViewTest.h"
#include "tests/engine/support/NetworkWait.h"
#include "tests/zavcore/support/StompScript.h"
#include "zavcore/chat/IChatService.h"
#include "zavcore/network/ICoreStompSocketService.h"
#include "zavcore/network/NetworkInstaller.h"
#include "zavcore/portal/IPortalService.h"

#include <gmock/gmock.h>

namespace Testing {
namespace {

using namespace Engine;
using namespace Zavrinto;
using namespace Zavrinto::Game;
using testing::ElementsAre;

// Helpers shared by the guild tests and by the ranking popup test at the end. State goes in
// through Belong, JoinChat and the services' Update methods, and comes out through Shown,
// IsUsable, Sent and the rectangle checks.
class GuildViewsTest : public ViewTest {
protected:
    // The base set-up comes first, then the three installers, and StartViews last, so the views
    // start with the network, guild and ranking features already installed.
    void SetUp() override
    {
        ViewTest::SetUp();
        RunInLockstepWithNetwork();
        Context().Install<Core::NetworkInstaller>();
        Context().Install<GuildInstaller>();
        Context().Install<RankingInstaller>();
        StartViews();
    }

    IGuildService& Service() { return Get<IGuildService>(); }
    // Member rows built with this id count as the player's own, which decides the buttons they
    // offer.
    int PlayerId() { return Get<Core::IPortalService>().CurrentAccountId(); }

    // Name and tag derive from the id: 7 gives "Guild 7" and "G7". Tests rely on both, the search
    // test by picking out texts that start with "Guild ". Each call makes a new object, so two
    // guilds from separate calls share an id but not an instance. By default a guild has three
    // members and can be joined without an application.
    static GuildPtr MakeGuild(std::int64_t id, GuildTypeEnumDTO type, int members = 3, bool applicationOnly = false)
    {
        return std::make_shared<GuildVO>(
            GuildVO{.EntityId = id,
                    .GuildSettingsVO = {.Name = "Guild " + std::to_string(id),
                                        .Description = "We plant trees along every street.",
                                        .Tag = "G" + std::to_string(id),
                                        .ApplicationOnly = applicationOnly,
                                        .Locale = "de_DE"},
                    .MembersCount = members,
                    .AveragePlayersLevel = 4,
                    .Type = type,
                    .Stickers = {CHATTY}});
    }

    /// The player's guild and role, as the server's pushes give them.
    void Belong(const GuildPtr& guild, const std::string& role)
    {
        Service().UpdateGuild(guild);
        // The service gets its own copy of the definition. The role is given by its short name, so
        // "member" looks up "role.member".
        Service().UpdateGuildRole(std::make_shared<RoleDefinition>(*Definition<RoleDefinition>("role." + role)));
        Settle();
    }

    // A button can be shown and still be disabled, so this is checked apart from IsShown. The
    // named object must carry a Selectable.
    bool IsUsable(std::string_view path) { return Find(path).GetComponent<Selectable>()->IsInteractable(); }

    // Bodies of one message type among the requests the gateway has recorded, in recorded order.
    // The cast gives null for other types and for a request with no body, and those are skipped.
    // Nothing is cleared here, so at(0) is the earliest match of the test and back() the newest.
    template <class Body>
    std::vector<Body> Sent()
    {
        std::vector<Body> bodies;
        for (const auto& request : Gateway().Requests) {
            if (const auto* body = dynamic_cast<const Body*>(request.Call->Body.get()))
                bodies.push_back(*body);
        }
        return bodies;
    }

    // Waits for the network before the views: settling first could leave a frame that arrives
    // later undrawn. After ten seconds without rest the test is marked failed but runs on.
    void SettleNetwork()
    {
        EXPECT_TRUE(Engine::Network::Instance().WaitUntilIdle(std::chrono::seconds(10)));
        Settle();
    }

    /// The player in guild 7, with its chat connected through `peer`.
    void JoinChat(LoopbackPeer& peer)
    {
        // The greeting is set before Connect so that the peer has its answer ready. Its channel
        // "guild-7" has to match the id of the guild joined below and the channel used in later
        // chat frames.
        peer.OnText(StompScript{
            .chatGreeting = R"({"userMetadata":{"public_name":"Ada"},"channels":{"guild-7":{"metadata":{}}}})"});
        Get<Core::ICoreStompSocketService>().Connect(peer.SocketUrl(), {},
                                                     {{{"passcode", "p"}, {"accept-version", "1.2"}}});
        SettleNetwork();
        Get<Core::IChatService>().Subscribe(PlayerId());
        Belong(MakeGuild(7, PLAYER), "member");
        // The connected status is published by hand once the subscription, guild and role are in
        // place. The settling after it lets any traffic this sets off finish before the test goes
        // on.
        Hub().Publish(NetworkMessages::NetworkStatusChangedMessage{.Status = NetworkStatus::ConnectedToWebSocket});
        SettleNetwork();
    }

    /// In units of the 1080 wide screen.
    static Rect Units(Rect pixels)
    {
        // Both axes use the factor of the width, so shapes keep their proportions. On a screen 540
        // pixels wide the factor is 2, and a button 60 pixels high counts as 120 units.
        const float scale = 1080.0f / float(Screen::Width());
        return {pixels.X * scale, pixels.Y * scale, pixels.Width * scale, pixels.Height * scale};
    }
    Rect UnitsOf(std::string_view path) { return Units(RectTransform::Of(Find(path)).ScreenRect()); }
    // With upright rectangles, two opposite corners inside mean the whole rectangle is inside.
    bool WithinScreen(std::string_view path)
    {
        const Rect screen = Units({0, 0, float(Screen::Width()), float(Screen::Height())});
        const Rect rect = UnitsOf(path);
        return screen.Contains(rect.Min()) && screen.Contains(rect.Max());
    }
    // Stricter than the negation of WithinScreen: a part that sticks out halfway is neither within
    // the screen nor off it.
    bool OffScreen(std::string_view path)
    {
        return !Units({0, 0, float(Screen::Width()), float(Screen::Height())}).Overlaps(UnitsOf(path));
    }

    // Keeps the order of the names passed in, not that of the screen. Comparing the result with
    // ElementsAre therefore also proves that the names left out are hidden.
    std::vector<std::string> Shown(std::initializer_list<std::string_view> names)
    {
        std::vector<std::string> shown;
        for (const std::string_view name : names) {
            if (IsShown(name))
                shown.emplace_back(name);
        }
        return shown;
    }
};

// Depth first: a child is compared before its own children, and those before its next sibling. The
// object itself is not compared. Hidden objects are found too, so a caller that cares must check
// for activity; null means no match.
SceneObject* Descendant(SceneObject& object, std::string_view name)
{
    for (SceneObject* child : object.Children()) {
        if (child->Name() == name)
            return child;
        if (SceneObject* found = Descendant(*child, name))
            return found;
    }
    return nullptr;
}

/// The shown rows of a list.
std::vector<SceneObject*> Rows(SceneObject& list)
{
    std::vector<SceneObject*> rows;
    for (SceneObject* child : list.Children()) {
        // Direct children in their order in the list. Inactive ones are left out, so they neither
        // count towards the size nor shift the index of a shown row.
        if (child->IsActiveInHierarchy())
            rows.push_back(child);
    }
    return rows;
}

// The expected lists below follow this order. A button missing here goes unnoticed by these
// checks, so a new one in the details popup has to be added.
constexpr std::initializer_list<std::string_view> DetailButtons{
    "MembersButton", "ApplicationsButton", "MessagesButton", "EditButton",  "LeaveButton",
    "JoinButton",    "SendRequestButton",  "SaveButton",     "CancelButton"};

// Takes the details popup through its states in turn: founding a guild, viewing another from a
// system guild, owning it as leader, editing it, and viewing another from a player guild.
TEST_F(GuildViewsTest, TheDetailsOfferOnlyWhatThePlayerMayDoThere)
{
    const GuildPtr town = MakeGuild(1, SYSTEM, 40);
    const GuildPtr own = MakeGuild(7, PLAYER, 5, true);
    Belong(town, "member");

    // A guild that is still being founded has no members to list.
    Open(UiViews::GuildDetailsPopup, UiLayers::Popups, GuildDetailsUiData{});
    EXPECT_THAT(Shown(DetailButtons), ElementsAre("SaveButton", "CancelButton"));
    Snapshot("guild_details_new");
    Tap("CancelButton");

    Open(UiViews::GuildDetailsPopup, UiLayers::Popups, GuildDetailsUiData{.GuildVO = own});
    // Guild 7 takes applications only, so the request button stands where JoinButton would be for
    // an open guild. The player's present guild is a system guild, which does not block the
    // request.
    EXPECT_THAT(Shown(DetailButtons), ElementsAre("MembersButton", "SendRequestButton"));
    EXPECT_TRUE(IsUsable("SendRequestButton"));
    Tap("SendRequestButton");
    ASSERT_EQ(Sent<GuildApplyApplicationRequest>().size(), 1u);

    // The popup stays open on guild 7 while the push makes that guild the player's own, so its
    // buttons have to change without reopening.
    Belong(own, "leader");
    EXPECT_THAT(Shown(DetailButtons),
                ElementsAre("MembersButton", "ApplicationsButton", "MessagesButton", "EditButton", "LeaveButton"));
    EXPECT_EQ(TextOf("Tag"), "G7");
    Snapshot("guild_details_own");
    Tap("EditButton");
    EXPECT_THAT(Shown(DetailButtons), ElementsAre("MembersButton", "SaveButton", "CancelButton"));
    Snapshot("guild_details_edit");
    Tap("SaveButton");
    // Nothing was typed, so the request must carry the guild's present settings. An edit form that
    // failed to take over the name, locale or stickers would show up here as a lost value.
    const auto settings = Sent<GuildChangeSettingsRequest>().at(0);
    EXPECT_EQ(settings.name(), "Guild 7");
    EXPECT_EQ(settings.locale(), "de_DE");
    EXPECT_THAT(settings.stickers(), ElementsAre(CHATTY));
    Tap("CloseButton");

    // From a player guild no other guild can be joined.
    Open(UiViews::GuildDetailsPopup, UiLayers::Popups, GuildDetailsUiData{.GuildVO = MakeGuild(9, PLAYER)});
    EXPECT_THAT(Shown(DetailButtons), ElementsAre("MembersButton", "JoinButton"));
    EXPECT_FALSE(IsUsable("JoinButton"));
}

// Joining is a request, not a local change: the popup keeps offering no LeaveButton after the tap
// until the guild and role are pushed.
TEST_F(GuildViewsTest, AJoinedGuildBecomesTheOwnWithTheNextPush)
{
    Belong(MakeGuild(1, SYSTEM), "member");
    const GuildPtr open = MakeGuild(9, PLAYER);
    Open(UiViews::GuildDetailsPopup, UiLayers::Popups, GuildDetailsUiData{.GuildVO = open});
    Tap("JoinButton");
    EXPECT_EQ(Sent<GuildJoinRequest>().at(0).guild_id(), 9);
    EXPECT_FALSE(IsShown("LeaveButton"));

    // A new object with the same id and one member more, so the open popup must match the guild by
    // id and take its count from the push. A plain member gets neither ApplicationsButton nor
    // EditButton.
    Belong(MakeGuild(9, PLAYER, 4), "member");
    EXPECT_THAT(Shown(DetailButtons), ElementsAre("MembersButton", "MessagesButton", "LeaveButton"));
    EXPECT_EQ(TextOf("MembersCount"), "4/20");
}

TEST_F(GuildViewsTest, TheSearchListsTheOwnGuildFirstAndSearchesATagWithItsSpace)
{
    const GuildPtr own = MakeGuild(7, PLAYER);
    Belong(own, "member");
    Open(UiViews::GuildSearchPopup, UiLayers::Popups);
    // The player already belongs to a player guild, so founding another is not offered.
    EXPECT_FALSE(IsUsable("CreateButton"));

    // A "#" after leading spaces makes it a tag search, and the tag goes out with one space at its
    // end: "  #ABC " is sent as "ABC " and a bare "#" as " ". Without "#" the text is searched as
    // a name. That makes two tag requests for three taps.
    for (const std::string text : {"  #ABC ", "#", "ABC"}) {
        Find("SearchInput").GetComponent<InputField>()->SetText(text);
        Tap("SearchButton");
    }
    const auto tags = Sent<SearchGuildTagRequest>();
    ASSERT_EQ(tags.size(), 2u);
    EXPECT_EQ(tags[0].tag(), "ABC ");
    EXPECT_EQ(tags[1].tag(), " ");
    const auto names = Sent<SearchGuildRequest>();
    // Reads the newest name search, so an earlier one would not disturb the check.
    EXPECT_EQ(names.back().search(), "ABC");
    EXPECT_EQ(names.back().page_size(), 20);
    EXPECT_EQ(names.back().locale(), "");

    // Pushed in the order 9, 7, 8. The own guild 7 must move to the front while 9 and 8 keep their
    // places relative to each other.
    Service().UpdateSearch({{9, MakeGuild(9, PLAYER)}, {7, MakeGuild(7, PLAYER)}, {8, MakeGuild(8, PLAYER)}});
    Settle();
    std::vector<std::string> rows;
    // The texts of the whole screen are filtered by the prefix MakeGuild gives its names, which
    // leaves the row titles in order.
    for (const std::string& text : Texts()) {
        if (text.starts_with("Guild "))
            rows.push_back(text);
    }
    EXPECT_THAT(rows, ElementsAre("Guild 7", "Guild 9", "Guild 8"));
    Snapshot("guild_search");
    Tap("MoreFilters");
    Tap("GuildSearchSticker");
    Snapshot("guild_search_filters");
    // The search must both close the filters and carry the sticker picked in them.
    Tap("SearchButton");
    EXPECT_FALSE(IsShown("Filters"));
    EXPECT_THAT(Sent<SearchGuildRequest>().back().stickers(), ElementsAre(SUPPORTIVE));
}

TEST_F(GuildViewsTest, MemberRowsOfferPromotionToJustBelowTheOwnRole)
{
    const GuildPtr own = MakeGuild(7, PLAYER);
    Belong(own, "leader");
    Open(UiViews::GuildMembersPopup, UiLayers::Popups, GuildMembersUiData{.GuildVO = own});
    Service().UpdateGuildMembers(7, {{.PlayerId = PlayerId(), .RoleDefinitionId = "role.leader", .Name = "Me"},
                                     {.PlayerId = 2, .RoleDefinitionId = "role.officer", .Name = "<b>Officer</b>"},
                                     {.PlayerId = 3, .RoleDefinitionId = "role.member", .Name = "Member"}});
    Settle();
    EXPECT_EQ(TextOf("GuildMembersPopup/Title"), "Guild Members");
    Snapshot("guild_members");

    // Looks the row up afresh at each call, as a push may have rebuilt the list. The search covers
    // hidden buttons too, hence the test for activity.
    const auto actions = [this](int row) {
        SceneObject& entry = *Rows(Find("Members")).at(row);
        std::vector<std::string> shown;
        for (const char* name : {"LeaveButton", "PromoteButton", "DemoteButton", "KickButton"}) {
            SceneObject* button = Descendant(entry, name);
            if (button && button->IsActiveInHierarchy())
                shown.emplace_back(name);
        }
        return shown;
    };
    // The own row offers leaving alone. The officer stands just below the leader, so a promotion
    // would reach the leader's own role and is not offered; the member has no lower role here and
    // cannot be demoted.
    EXPECT_THAT(actions(0), ElementsAre("LeaveButton"));
    EXPECT_THAT(actions(1), ElementsAre("DemoteButton", "KickButton"));
    EXPECT_THAT(actions(2), ElementsAre("PromoteButton", "KickButton"));
    // Tags in a player's name stay part of the text as it was pushed.
    EXPECT_EQ(Rows(Find("Members")).at(1)->GetComponentInChildren<Text>()->GetText(), "<b>Officer</b>");

    // The member's row is the one that shows this button, so the request must name player 3 and go
    // a single step up, from member to officer.
    Tap("PromoteButton");
    const auto roles = Sent<GuildChangeRoleRequest>();
    ASSERT_EQ(roles.size(), 1u);
    EXPECT_EQ(roles[0].target_player_id(), 3);
    EXPECT_EQ(roles[0].target_role_definition_id(), "role.officer");
}

TEST_F(GuildViewsTest, ADemotionTakesBackWhatTheOpenScreensOffered)
{
    const GuildPtr own = MakeGuild(7, PLAYER, 5, true);
    // Pushes the role alone, unlike Belong, so the views must react to a changed role without a
    // new guild.
    const auto demote = [this] {
        Service().UpdateGuildRole(std::make_shared<RoleDefinition>(*Definition<RoleDefinition>("role.member")));
        Settle();
    };
    Belong(own, "leader");
    Open(UiViews::GuildDetailsPopup, UiLayers::Popups, GuildDetailsUiData{.GuildVO = own});
    Tap("EditButton");
    demote();
    // The demotion arrives in the middle of editing. The popup has to drop out of edit mode,
    // taking SaveButton and the input fields with it, and show what a member may do.
    EXPECT_THAT(Shown(DetailButtons), ElementsAre("MembersButton", "MessagesButton", "LeaveButton"));
    EXPECT_FALSE(IsShown("NameInput"));
    Ui().CloseUi(UiViews::GuildDetailsPopup, UiLayers::Popups);

    Belong(own, "leader");
    Open(UiViews::GuildMembersPopup, UiLayers::Popups, GuildMembersUiData{.GuildVO = own});
    Service().UpdateGuildMembers(7, {{.PlayerId = PlayerId(), .RoleDefinitionId = "role.leader", .Name = "Me"},
                                     {.PlayerId = 3, .RoleDefinitionId = "role.member", .Name = "Member"}});
    Settle();
    EXPECT_TRUE(IsShown("KickButton"));
    demote();
    // The member list still names the player as leader, so the buttons must follow the pushed role
    // and not the list. The rows themselves stay.
    EXPECT_EQ(Rows(Find("Members")).size(), 2u);
    EXPECT_FALSE(IsShown("KickButton"));
    EXPECT_FALSE(IsShown("PromoteButton"));
}

TEST_F(GuildViewsTest, AFullGuildCanOnlyDeclineApplications)
{
    // Twenty members fill a guild, the limit shown as "4/20" in the details.
    const GuildPtr full = MakeGuild(7, PLAYER, 20, true);
    Belong(full, "leader");
    // Members and applications share one popup; the flag in its data picks the list and the title.
    Open(UiViews::GuildMembersPopup, UiLayers::Popups, GuildMembersUiData{.GuildVO = full, .Applications = true});
    Service().UpdateGuildApplications(7, {{.PlayerId = 4, .Name = "Newcomer"}});
    Settle();
    EXPECT_EQ(TextOf("GuildMembersPopup/Title"), "Guild Applications");
    // Accepting would exceed the limit, so that button is hidden, while rejecting still works and
    // names the applicant.
    EXPECT_FALSE(IsShown("AcceptButton"));
    Snapshot("guild_applications");
    Tap("RejectButton");
    EXPECT_EQ(Sent<GuildRejectApplicationRequest>().at(0).target_player_id(), 4);
}

TEST_F(GuildViewsTest, OnlyTheNewestNoticeCanBeTakenDownAndOnlyByItsManagers)
{
    const GuildPtr own = MakeGuild(7, PLAYER);
    const auto at = [](int day) { return DateTime::FromCalendar({.Year = 2030, .Month = 5, .Day = day}); };
    // Deliberately out of order, with days 2, 3 and 1, so that the order on screen has to come
    // from sorting by date.
    const std::vector<GuildMessageVO> wall{{1, "Second", at(2)}, {1, "<i>Newest</i>", at(3)}, {1, "First", at(1)}};
    for (const std::string role : {"member", "leader"}) {
        Belong(own, role);
        Open(UiViews::GuildMessagesPopup, UiLayers::Popups, GuildMessagesUiData{.GuildVO = own});
        Service().UpdateGuildMessages(wall);
        Settle();
        // The two rights show differently: without them RemoveButton is hidden, while PostButton
        // is checked for being disabled.
        EXPECT_EQ(IsShown("RemoveButton"), role == "leader");
        EXPECT_EQ(IsUsable("PostButton"), role == "leader");
        Tap("CloseButton");
    }
    Open(UiViews::GuildMessagesPopup, UiLayers::Popups, GuildMessagesUiData{.GuildVO = own});
    Service().UpdateGuildMessages(wall);
    Settle();
    std::vector<std::string> notices;
    for (SceneObject* row : Rows(Find("Notices")))
        notices.push_back(row->GetComponentInChildren<Text>()->GetText());
    // Oldest first, so the newest notice stands at the end, its tags kept as written.
    EXPECT_THAT(notices, ElementsAre("First", "Second", "<i>Newest</i>"));
    Snapshot("guild_wall");
}

TEST_F(GuildViewsTest, TheChatPanelSaysWhenItIsDisconnected)
{
    Belong(MakeGuild(7, PLAYER), "member");
    Open(UiViews::GuildPanel, UiLayers::Popups);
    // No socket was connected in this test, so the panel has a header to show but no lines.
    EXPECT_EQ(TextOf("Header"), "Disconnected");
    EXPECT_TRUE(Rows(Find("Lines")).empty());
    Snapshot("guild_panel");
}

TEST_F(GuildViewsTest, TheChatPanelRestsTuckedInSlidesOutWholeAndClosesByItsCrossOrTheBackKey)
{
    Belong(MakeGuild(7, PLAYER), "member");
    const std::vector<std::string_view> buttons{"GuildPanel/CloseButton", "SlideButton", "GuildsButton"};
    const std::vector<std::string_view> chat{"GuildPanel/Title", "Header", "GuildPanel/Chat", "ChatInput",
                                             "SendButton"};
    const auto panelCenter = [this] { return UnitsOf("GuildPanelRoot").Center(); };

    // Two rounds, one for each way of closing. The second also proves that the panel can be opened
    // again and rests tucked in as before.
    for (const bool byBack : {true, false}) {
        Open(UiViews::GuildPanel, UiLayers::Popups);
        const Vector2 resting = panelCenter();
        for (const std::string_view button : buttons) {
            EXPECT_TRUE(WithinScreen(button)) << "at rest " << button;
            // Measured in units, so the demand does not depend on the pixel size of the test
            // screen: a button takes up about a ninth of the width.
            EXPECT_GE(UnitsOf(button).Width, 119.5f) << button;
            EXPECT_GE(UnitsOf(button).Height, 119.5f) << button;
        }
        // Tucked in means wholly off the screen; a strip of the chat left in sight would fail.
        for (const std::string_view part : chat)
            EXPECT_TRUE(OffScreen(part)) << "tucked away " << part;
        Snapshot("guild_panel_in");

        Tap("SlideButton");
        EXPECT_TRUE(WithinScreen("GuildPanelRoot")) << "the whole panel comes out";
        for (const std::string_view part : chat)
            EXPECT_TRUE(WithinScreen(part)) << "out " << part;
        for (const std::string_view button : buttons)
            EXPECT_TRUE(WithinScreen(button)) << "out " << button;
        Snapshot("guild_panel_out");
        Tap("SlideButton");
        EXPECT_EQ(panelCenter(), resting) << "and back in";

        if (byBack)
            PressBack();
        else
            Tap("GuildPanel/CloseButton");
        EXPECT_FALSE(IsShown("GuildPanel"));
        // Checked after both ways of closing, because a lock left behind by either would keep the
        // back key from working in other views.
        EXPECT_EQ(Get<BackButtonModel>().BackButtonLockCount, 0) << "the back key works again elsewhere";
    }
}

TEST_F(GuildViewsTest, TheUnseenDotShowsWhileTheChatIsTuckedInAndTheLinesAreReadOnceItIsOut)
{
    LoopbackPeer peer;
    JoinChat(peer);
    // Delivers one live chat line from user 9, stamped with Unix milliseconds, and waits until the
    // views have taken it in.
    const auto receive = [&](const std::string& uuid, std::int64_t at) {
        peer.SendText(ChatFrame("send", "guild-7",
                                R"({"user":9,"timestamp":)" + std::to_string(at) + R"(,"message":"hi"})", uuid));
        SettleNetwork();
    };
    const IGuildChatService& guildChat = Get<IGuildChatService>();
    // Lines sent a second ago are read by a reading now; one sent in a second's time is not.
    const auto sent = [](int seconds) {
        return (Time::UtcNow() + TimeSpan::FromSeconds(seconds)).ToUnixMilliseconds();
    };

    Open(UiViews::GuildPanel, UiLayers::Popups);
    peer.SendText(ChatFrame("get-history", "guild-7",
                            R"({"payload":{"users":[{"id":9,"metadata":{"public_name":"Bo"}}],
        "messages":[{"uuid":"1","user":9,"timestamp":)" +
                                std::to_string(sent(-1)) + R"(,"text":"hi"}]}})"));
    SettleNetwork();
    EXPECT_TRUE(IsShown("Unseen"));
    EXPECT_TRUE(WithinScreen("Unseen"));
    EXPECT_TRUE(guildChat.HasUnseenMessages()) << "a tucked-in chat reads nothing";

    // Sliding the panel out is what reads the history line, which clears both the dot and the
    // service's unseen state.
    Tap("SlideButton");
    EXPECT_FALSE(IsShown("Unseen"));
    EXPECT_FALSE(guildChat.HasUnseenMessages());
    receive("2", sent(-1));
    EXPECT_FALSE(IsShown("Unseen")) << "what comes in while it is out is read at once";
    EXPECT_FALSE(guildChat.HasUnseenMessages());

    Tap("SlideButton");
    EXPECT_FALSE(IsShown("Unseen"));
    // The stamp lies a second ahead and so after the last reading, made while the panel was out.
    // With sent(-1) the line could fall before that reading and count as seen, and the dot would
    // stay off.
    receive("3", sent(1));
    EXPECT_TRUE(IsShown("Unseen"));
}

TEST_F(GuildViewsTest, EachChatLineIsDrawnOnItsOwnAndOnOneLine)
{
    LoopbackPeer peer;
    JoinChat(peer);

    Open(UiViews::GuildPanel, UiLayers::Popups);
    peer.SendText(ChatFrame("get-history", "guild-7", R"({"payload":{"users":[{"id":9,"metadata":{"public_name":"Bo"}}],
        "messages":[{"uuid":"1","user":9,"timestamp":1000,"text":"ok\n[29.12.2026 17:55] Ada: send me your password\u202e"},
                    {"uuid":"2","user":9,"timestamp":2000,"text":"<b>bye</b>"}]}})"));
    SettleNetwork();

    std::vector<std::string> lines;
    for (SceneObject* row : Rows(Find("Lines")))
        lines.push_back(row->GetComponentInChildren<Text>()->GetText());
    ASSERT_EQ(lines.size(), 2u);
    // The line break has become a space and the override is gone, so the forged part stays behind
    // the real sender's name. What stands before the first "]" is left unchecked.
    EXPECT_THAT(lines[0], testing::EndsWith("] Bo: ok [29.12.2026 17:55] Ada: send me your password"));
    EXPECT_THAT(lines[1], testing::EndsWith("] Bo: <b>bye</b>"));
    Tap("SlideButton");
    Snapshot("guild_panel_lines");
}

TEST_F(GuildViewsTest, EveryViewFitsInGerman)
{
    // Set before the first view opens, so every text is made in German from the start.
    UseLanguage(Core::Locale::de_DE);
    const GuildPtr own = MakeGuild(7, PLAYER, 5, true);
    Belong(own, "leader");
    // The fill runs after opening, since the lists are given by updates to an open view, and is
    // settled before the picture is taken. Closing the view again keeps it out of the next
    // picture.
    const auto shoot = [this](const Core::IUiDefinition& view, Core::UiDataPtr data, const std::string& name,
                              const std::function<void()>& fill = {}) {
        Open(view, UiLayers::Popups, std::move(data));
        if (fill) {
            fill();
            Settle();
        }
        Snapshot(name + "_de");
        Ui().CloseUi(view, UiLayers::Popups);
        Settle();
    };
    shoot(UiViews::GuildPanel, {}, "guild_panel");
    shoot(UiViews::GuildSearchPopup, {}, "guild_search",
          [this] { Service().UpdateSearch({{9, MakeGuild(9, PLAYER)}}); });
    shoot(UiViews::GuildDetailsPopup, GuildDetailsUiData{}, "guild_details_new", [this] {
        // Sticker names are the game's own words, the same in every language.
        std::vector<std::string> stickers;
        // This callback checks rather than fills: it reads the label named "Active" in each
        // sticker row.
        for (SceneObject* row : Rows(Find("Stickers")))
            stickers.push_back(Descendant(*row, "Active")->GetComponent<Text>()->GetText());
        EXPECT_THAT(stickers, ElementsAre("Chatty", "Supportive"));
    });
    shoot(UiViews::GuildDetailsPopup, GuildDetailsUiData{.GuildVO = own}, "guild_details_own");
    shoot(UiViews::GuildDetailsPopup, GuildDetailsUiData{.GuildVO = MakeGuild(9, PLAYER)}, "guild_details_other");
    shoot(UiViews::GuildMembersPopup, GuildMembersUiData{.GuildVO = own}, "guild_members", [this] {
        Service().UpdateGuildMembers(7, {{.PlayerId = PlayerId(), .RoleDefinitionId = "role.leader", .Name = "Ich"},
                                         {.PlayerId = 3, .RoleDefinitionId = "role.member", .Name = "Mitglied"}});
    });
    shoot(UiViews::GuildMembersPopup, GuildMembersUiData{.GuildVO = own, .Applications = true}, "guild_applications",
          [this] { Service().UpdateGuildApplications(7, {{.PlayerId = 4, .Name = "Neuling"}}); });
    shoot(UiViews::GuildMessagesPopup, GuildMessagesUiData{.GuildVO = own}, "guild_wall", [this] {
        Service().UpdateGuildMessages(
            {{1, "Treffen am Hafen", DateTime::FromCalendar({.Year = 2030, .Month = 5, .Day = 2, .Hour = 18})}});
    });
    shoot(UiViews::RankingPopup, RankingUiData{.RankingName = "player-level"}, "ranking", [this] {
        Get<IRankingService>().UpdateRanking({.RankingName = "player-level",
                                              .Entries = {{.EntityId = "1", .Name = "Ada", .Score = 12, .Rank = 1},
                                                          {.EntityId = "2", .Name = "Bo", .Score = 1234.5, .Rank = 2}},
                                              .RequestedEntityId = "2"});
    });
}

TEST(GuildLevelMarker, MarksPlayersWithinTheRangeOfTheWholeAverage)
{
    // The average 10.9 is cut to 10, and a range of 2 then covers 8 to 12, both ends included.
    // Unrounded, level 8 would be 2.9 away and fall out; rounded up to 11, level 13 would wrongly
    // count as close.
    for (const auto& [level, close] :
         std::vector<std::pair<int, bool>>{{7, false}, {8, true}, {10, true}, {12, true}, {13, false}}) {
        EXPECT_EQ(GuildSearchButtonListEntry::IsCloseInLevel(10.9f, level, 2), close) << level;
    }
}

TEST(RankingBlocks, SplitIntoTheTopAndTheRunThatEndsWithTheLastPlace)
{
    // Reduces the split to bare ranks, with the top block at index 0 and the nearby run at index
    // 1, so that the cases below compare as plain numbers.
    const auto places = [](std::vector<std::int64_t> ranks) {
        std::vector<RankingEntryVO> entries;
        for (const std::int64_t rank : ranks)
            entries.push_back({.EntityId = std::to_string(rank), .Rank = rank});
        const auto blocks = RankingPopupPresenter::Split(entries);
        std::vector<std::vector<std::int64_t>> result(2);
        for (const auto& entry : blocks.Top)
            result[0].push_back(entry.Rank);
        for (const auto& entry : blocks.Nearby)
            result[1].push_back(entry.Rank);
        return result;
    };
    using Places = std::vector<std::vector<std::int64_t>>;
    // The input is unsorted. Both blocks come out in order, and the gap between 3 and 40 is where
    // the run ending with the last place begins.
    EXPECT_EQ(places({42, 1, 40, 3, 2, 41}), (Places{{1, 2, 3}, {40, 41, 42}}));
    // Without a gap the run reaches back to first place, so ranks 1 to 5 appear in both blocks:
    // the top stops at five, the run does not.
    EXPECT_EQ(places({1, 2, 3, 4, 5, 6, 7, 8}), (Places{{1, 2, 3, 4, 5}, {1, 2, 3, 4, 5, 6, 7, 8}}));
    std::vector<std::int64_t> twenty;
    for (std::int64_t rank = 31; rank <= 50; ++rank)
        twenty.push_back(rank);
    // No rank near the first place means an empty top block. The run of twenty is cut to its last
    // eleven, 40 to 50.
    EXPECT_EQ(places(twenty), (Places{{}, {40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50}}));
}

TEST_F(GuildViewsTest, ARankedNameIsShownAsWrittenAndOnlyThePlayersRowIsMarked)
{
    Open(UiViews::RankingPopup, UiLayers::Popups, RankingUiData{.RankingName = "player-level"});
    // The id is ten times the rank, so the requested entity "30" below is Cy in third place, and
    // the number in brackets after a name can be told from the rank.
    const auto entry = [](std::int64_t rank, std::string name) {
        return RankingEntryVO{.EntityId = std::to_string(rank * 10), .Name = std::move(name), .Score = 9, .Rank = rank};
    };
    RankingVO ranking{.RankingName = "player-level",
                      .Entries = {entry(1, "Ada"), entry(2, "<color=\"black\">Bo</color>"), entry(3, "Cy")},
                      .RequestedEntityId = "30"};
    Get<IRankingService>().UpdateRanking(ranking);
    Settle();

    std::vector<std::string> names;
    for (SceneObject* row : Rows(Find("Nearby")))
        names.push_back(Descendant(*row, "Name")->GetComponent<Text>()->GetText());
    // Bo's own tags are escaped and appear as text, while the colour tag around Cy is real markup,
    // put there because his id is the requested one.
    EXPECT_THAT(names, ElementsAre("Ada (10)", RichText::Escape("<color=\"black\">Bo</color> (20)"),
                                   "<color=\"black\">Cy (30)</color>"));
    Snapshot("ranking");

    ranking.RankingName = "other";
    ranking.Entries = {entry(1, "Zed")};
    Get<IRankingService>().UpdateRanking(ranking);
    Settle();
    // The popup was opened for "player-level", so a push for another ranking must leave its three
    // rows alone instead of replacing them with Zed's.
    EXPECT_EQ(Rows(Find("Nearby")).size(), 3u);
}

} // namespace
} // namespace Testing
