/*
 * Drives the chat service over a loopback STOMP connection and checks both the frames it sends and
 * the callbacks it raises. The fixture is itself the callback receiver and turns each event into a
 * short text in one shared list. Push plays a server frame, and Settle waits for the traffic and
 * hands over the texts gathered since the previous call, so tests can compare exact sequences of
 * events. Connecting and subscribing happen in SetUp, which leaves the list empty for the test
 * body.
 */
#include "zavcore/chat/ChatService.h"
#include "engine/net/Network.h"
#include "engine/time/Time.h"
#include "tests/engine/support/NetworkWait.h"
#include "tests/zavcore/support/CoreTest.h"
#include "tests/zavcore/support/StompScript.h"
#include "zavcore/network/NetworkInstaller.h"

#include <gmock/gmock.h>

namespace Testing {
namespace {

using namespace Zavrinto::Core;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Events = std::vector<std::string>;

/// The player is Ada, number 7, in the channel "guild".
class ChatServiceTest : public CoreTest, public IChatServiceCallbacks, public IChatChannelCallbacks {
protected:
    void SetUp() override
    {
        RunInLockstepWithNetwork();
        Context().Install<NetworkInstaller>();
        chat = &Context().Resolve<ChatService>();
        chat->SetCallbacks(this);
        chat->RegisterChannelCallback("guild", this);

        // The script has to be in place before Connect, because it is what answers the client's
        // frames on the peer's side.
        peer.OnText(StompScript{});
        Context().Resolve<ICoreStompSocketService>().Connect(peer.SocketUrl(), {},
                                                             {{{"passcode", "p"}, {"accept-version", "1.2"}}});
        // Lets the connection come up before Subscribe; texts noted up to here are thrown away, so
        // the assertion below sees only what subscribing caused.
        Settle();
        chat->Subscribe(7);
        ASSERT_THAT(Settle(), ElementsAre("connected guild", "player Ada"));
    }

    // Returns the events noted since the last call and empties the list, so a repeated call never
    // reports the same event twice. The network is drained first and the engine stepped
    // afterwards, giving what has arrived a chance to reach the callbacks. A network still busy
    // after ten seconds fails the test instead of hanging it.
    Events Settle()
    {
        EXPECT_TRUE(Engine::Network::Instance().WaitUntilIdle(std::chrono::seconds(10)));
        Step(6);
        return std::exchange(events, {});
    }

    // Plays one server frame for the channel "guild" and returns exactly the events it caused,
    // provided the list was empty before. Events left over from an earlier unsettled action would
    // be mixed into the result.
    Events Push(const std::string& method, const std::string& body, const std::string& uuid = "")
    {
        peer.SendText(ChatFrame(method, "guild", body, uuid));
        return Settle();
    }

    ChatMessageList Messages() const
    {
        ChatMessageList messages;
        chat->SafeTryGetChannelMessages("guild", messages);
        return messages;
    }

    // The texts built here, such as "users 2" or "line hi", are what the expectations compare, so
    // changing a word in a callback below changes the expected lists too.
    void Note(std::string_view what, const auto& detail) { events.push_back(fmt::format("{} {}", what, detail)); }

    void OnChatConnected(const std::vector<std::string>& channels) override { Note("connected", channels.at(0)); }
    void OnPlayerUpdated(const ChatUserPtr& player) override { Note("player", player->Name()); }
    void OnChannelJoined(const std::string& channel) override { Note("entered", channel); }
    void OnChannelLeft(const std::string& channel) override { Note("exited", channel); }
    void OnUserLeft(const ChatUserPtr& user) override { Note("left", user->Name()); }
    void OnUserJoined(const ChatUserPtr& user) override { Note("joined", user->Name()); }
    void OnUserListUpdated(const ChatUserList& users) override { Note("users", users.size()); }
    void OnWhoCommandReceived(const ChatUserList& users) override { Note("online", users.size()); }
    void OnMessageReceived(const ChatMessagePtr& message) override { Note("line", message->Text()); }
    void OnMessageUpdated(const ChatMessagePtr& message) override { Note("edited", message->Text()); }
    void OnHistoryUpdated(const ChatMessageList& messages) override { Note("history", messages.size()); }
    void OnChannelUpdated(const ChatChannelPtr& channel) override { Note("channel", channel->Metadata().dump()); }
    void OnUserUpdated(const ChatUserPtr& user) override { Note("user", user->Name()); }
    void OnChannelDisposed(const std::string& channel) override { Note("disposed", channel); }

    LoopbackPeer peer;
    // Resolved from the context in SetUp and not deleted by the fixture.
    ChatService* chat = nullptr;
    Events events;
};

TEST_F(ChatServiceTest, ALineGoesOutIsMarkedReadAndComesBack)
{
    // Taken before sending, as a lower bound for the read mark, which is a time in Unix
    // milliseconds.
    const std::int64_t before = Engine::Time::UtcNow().ToUnixMilliseconds();
    chat->Send("guild", "héllo", {{"b", "1"}, {"a", "2"}}, true);
    // Sending alone does not move the read mark. It is still 0 here and changes only once the
    // traffic has been settled. The sent line raises no event either; that waits for the server's
    // own "send" frame.
    EXPECT_EQ(chat->TryGetChannel("guild")->LastSeen(), 0);
    EXPECT_THAT(Settle(), IsEmpty());
    EXPECT_GE(chat->TryGetChannel("guild")->LastSeen(), before);

    const auto sent = ReceivedFrames(peer, "SEND");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].Body(),
              R"({"message":"héllo","customData":{"customJsonDataString":"{\"b\":\"1\",\"a\":\"2\"}"}})");
    // The content length counts bytes, not characters: the "é" in the body takes two bytes in
    // UTF-8, and size() of the string gives the same count.
    EXPECT_EQ(sent[0].Headers(), (StompHeaderMap{{"destination", "/queue/7"},
                                                 {"X-SocketServer-Topic", "guild"},
                                                 {"X-SocketServer-Plugin", "chat"},
                                                 {"X-SocketServer-Method", "send"},
                                                 {"content-length", std::to_string(sent[0].Body().size())},
                                                 {"receipt", "2"}}));
    EXPECT_EQ(sent[1]["X-SocketServer-Plugin"], "chat/markasread");

    // Plays the sent line back as the server would. Dropping the body's opening brace with
    // substr(1) lets the user and timestamp be put in front of its fields, so the custom data
    // makes a full round trip. The user number arrives here as a string, which is accepted as well
    // as a number.
    EXPECT_THAT(Push("send", R"({"user":"7","timestamp":5,)" + sent[0].Body().substr(1), "u1"),
                ElementsAre("line héllo"));
    EXPECT_EQ(Messages().at(0)->CreatedAt(), 5);
    EXPECT_EQ(Messages().at(0)->CustomGameData()->at("a"), "2");
    EXPECT_THAT(Push("update", R"({"uuid":"u1","message":"hi"})"), ElementsAre("edited hi"));
    // The same update again changes nothing in the stored line, so no second event is raised.
    EXPECT_THAT(Push("update", R"({"uuid":"u1","message":"hi"})"), IsEmpty());
}

TEST_F(ChatServiceTest, NeitherTheWhoCommandNorARefusedLineMarksTheChannelRead)
{
    // The command is recognised in spite of the blanks and capitals, and goes out as method "who"
    // instead of as a line of chat.
    chat->Send("guild", " /WHO ", true);
    chat->RequestChannelHistory("guild", 30, true);
    Settle();
    // Replaces the peer's script, so the next SEND frame is refused and the line must not count as
    // read.
    peer.OnText(StompScript{.refusedCommand = "SEND"});
    chat->Send("guild", "rude", true);
    Settle();

    Events sent;
    // Joins method, correlation header and body of each frame into one text. "who1{}" is thus
    // method "who", correlation "1" and body "{}"; the plain line has no correlation header and
    // adds nothing there. A frame marking the channel as read would appear as an extra element.
    for (const StompMessage& frame : ReceivedFrames(peer, "SEND"))
        sent.push_back(*frame["X-SocketServer-Method"] + frame["X-Correlation"].value_or("") + frame.Body());
    EXPECT_THAT(sent, ElementsAre("who1{}", R"(get-history1{"maxMessages":30,"maxAge":0,"onlyUsersInHistory":true})",
                                  R"(send{"message":"rude","customData":{"customJsonDataString":"{}"}})"));
    EXPECT_EQ(chat->TryGetChannel("guild")->LastSeen(), 0);
}

TEST_F(ChatServiceTest, LinesOfAStrangerWaitForTheirMetadataAndComeNewestFirst)
{
    // A line whose author is unknown raises no event yet; the service asks for the author's
    // metadata and holds the line back.
    EXPECT_THAT(Push("send", R"({"user":9,"message":"one"})"), IsEmpty());
    EXPECT_THAT(Push("send", R"({"user":10,"message":"other"})"), IsEmpty());
    EXPECT_THAT(Push("send", R"({"user":9,"message":"two"})"), IsEmpty());
    const auto asked = ReceivedFrames(peer, "SEND");
    // One request for each held line, the second line of user 9 included.
    ASSERT_EQ(asked.size(), 3u);
    EXPECT_EQ(asked[0].Body(), R"({"channel":"guild","userId":9})");

    const std::string answer = R"({"payload":{"id":9,"metadata":{"public_name":"Bo"}}})";
    // The answer first adds Bo beside Ada, then releases his two lines, the later one first. The
    // line of user 10 stays held, and a repeated answer finds nothing left to release.
    EXPECT_THAT(Push("get-user-metadata", answer), ElementsAre("users 2", "line two", "line one"));
    EXPECT_THAT(Push("get-user-metadata", answer), IsEmpty());
}

TEST_F(ChatServiceTest, HistoryIsMergedWithWhatIsStored)
{
    // Each answer carries the same uuid "u1", so the entries after the first are merged into one
    // stored line. Only a change of text or custom data adds an "edited" event; the user list and
    // the history are announced every time.
    const auto history = [&](const std::string& entry) {
        return Push("get-history", R"({"payload":{"users":[{"id":9}],"messages":[{"uuid":"u1",)" + entry + "}]}}");
    };
    const Events quiet{"users 2", "history 1"};
    EXPECT_EQ(history(R"("text":"a")"), quiet);
    EXPECT_EQ(history(R"("text":"a")"), quiet);
    EXPECT_THAT(history(R"("text":"a","customData":{"x":1})"), ElementsAre("users 2", "edited a", "history 1"));
    EXPECT_THAT(history(R"("text":"b","timestamp":3,"timestampEdited":4)"),
                ElementsAre("users 2", "edited b", "history 1"));

    ASSERT_EQ(Messages().size(), 1u);
    // The first entry had no timestamp, which reads as -1, and the later timestamp 3 does not
    // replace it. The edit time 4 is taken over.
    EXPECT_EQ(Messages()[0]->CreatedAt(), -1);
    EXPECT_EQ(Messages()[0]->LastEdited(), 4);
    EXPECT_EQ(chat->TryGetChannel("guild")->LastSeen(), -1);
    EXPECT_EQ(chat->TryGetUser(9)->Status(), UserStatus::Unknown);
}

TEST_F(ChatServiceTest, AChannelKeepsItsLastHundredLines)
{
    // Numbers 0 to 100 make 101 lines. Each is announced, but storing the last one pushes out line
    // "0", which leaves "1" in front. An update for the dropped line then finds nothing to edit.
    for (int line = 0; line <= 100; ++line)
        peer.SendText(ChatFrame("send", "guild", R"({"user":7})", std::to_string(line)));
    EXPECT_EQ(Settle().size(), 101u);
    EXPECT_EQ(Messages().size(), 100u);
    EXPECT_EQ(Messages().front()->Uuid(), "1");
    EXPECT_THAT(Push("update", R"({"uuid":"0","message":"forgotten"})"), IsEmpty());
}

TEST_F(ChatServiceTest, FollowsUsersAndChannels)
{
    // The steps build on each other and must stay in this order. Users may come as an array or as
    // a keyed object, and a second join of user 9 updates him without changing his name. Number 55
    // is unknown and is left out of the "who" answer, which raises no event when nobody else is
    // named. When the player himself leaves, the channel is disposed, so the next join starts a
    // new one and reports no metadata change.
    const std::tuple<std::string, std::string, Events> steps[] = {
        {"user-joined", R"({"users":[{"id":9,"metadata":{"public_name":"Bo"}}]})", {"joined Bo", "users 2"}},
        {"user-joined", R"({"users":{"k":{"id":9,"metadata":{"public_name":"X"}}}})", {"user Bo", "users 2"}},
        {"update-other-user-metadata", R"({"user":9,"metadata":{"public_name":"Bob"}})", {"user Bob"}},
        {"update-user-metadata", R"({"metadata":{"public_name":"X"}})", {"player Ada"}},
        {"who", R"({"payload":{"userIds":[7,9,55]}})", {"online 2"}},
        {"who", R"({"payload":{"userIds":[55]}})", {}},
        {"update-channel-metadata", R"({"metadata":{}})", {}},
        {"joined-channel", R"({"channelMetadata":{"a":1}})", {R"(channel {"a":1})", "entered guild"}},
        {"user-left", R"({"userIds":[9]})", {"left Bob", "users 1"}},
        {"user-left", R"({"userIds":[7]})", {"left Ada", "users 0", "disposed guild", "exited guild"}},
        {"joined-channel", R"({"channelMetadata":{"a":2}})", {"entered guild"}},
    };
    for (const auto& [method, body, expected] : steps)
        EXPECT_EQ(Push(method, body), expected) << method << body;
    EXPECT_EQ(chat->TryGetUser(9)->Status(), UserStatus::Offline);
}

TEST_F(ChatServiceTest, MalformedFramesAreLoggedAndDisturbNothing)
{
    // Pairs of a frame and a part of the error it must log. The 500 nested brackets are
    // well-formed JSON that is refused all the same, for their depth.
    const std::pair<std::string, std::string> cases[] = {
        {ChatFrame("", "guild", "{}"), "No method header found"},
        {ChatFrame("send", "", "{}"), "Channel Name not found"},
        {ChatFrame("update", "guild", "{oops"), "Failed to parse json payload"},
        {ChatFrame("update", "guild", std::string(500, '[') + std::string(500, ']')), "Failed to parse"},
        {ChatFrame("who", "guild", "[1]"), "wrapped by 'payload'"},
        {ChatFrame("send", "guild", R"({"user":"seven"})"), "not a whole number"},
        {ChatFrame("send", "guild", R"({"user":9,"customData":{"customJsonDataString":"{"}})"), "custom message data"},
    };
    for (const auto& [frame, complaint] : cases) {
        peer.SendText(frame);
        EXPECT_THAT(Settle(), IsEmpty());
        EXPECT_TRUE(TakeError(complaint)) << complaint;
    }
    // An unknown method raises no event, and the ordinary line after it shows that the connection
    // and the channel survived the frames above.
    EXPECT_THAT(Push("dance", "{}"), IsEmpty());
    EXPECT_THAT(Push("send", R"({"user":7,"message":"still here"})"), ElementsAre("line still here"));
}

TEST_F(ChatServiceTest, OnceDisposedItHearsNothing)
{
    EXPECT_TRUE(chat->IsConnected());
    chat->Dispose();
    EXPECT_THAT(Push("joined-channel", "{}"), IsEmpty());
    EXPECT_THAT(chat->GetAllChannels(), IsEmpty());
    // The player outlives Dispose, while the channels do not.
    EXPECT_EQ(chat->GetPlayer()->Id(), 7);
    EXPECT_TRUE(TakeError("before Initialization"));
}

} // namespace
} // namespace Testing
