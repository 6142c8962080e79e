/*
 * Checks in what order a message hub calls its subscribers, what a change made inside a running
 * delivery affects, and how watchers, further channels and replayed history behave. Listeners
 * append their letter to one shared string, so that string records who was called and in which
 * order. The fixture publishes a Ping, hands the record back and empties it, which lets
 * consecutive expectations start from nothing.
 */
#include "engine/core/Exceptions.h"
#include "tests/zavcore/support/CoreTest.h"
#include "zavcore/message_hub/CoreHistoryChannel.h"
#include "zavcore/message_hub/MessageHubExceptions.h"
#include "zavcore/message_hub/MessageHubService.h"

#include <gmock/gmock.h>
#include <optional>

namespace Zavrinto::Core {

namespace {

using testing::ElementsAre;

struct Ping : IMessage {
    int Value = 0;
};
// Derives from Ping to show that delivery goes by the exact message type: publishing this one must
// not reach subscribers of Ping.
struct LoudPing : Ping {};

struct Listener : Engine::Owner {
    Listener(std::string& heard, char name) : Heard(heard), Name(name) {}

    void OnPing(const Ping&) { Heard += Name; }
    void OnAnything() { Heard += '*'; }

    std::string& Heard;
    char Name;
};

void IgnorePing(const Ping&) {}

struct MessageHubTest : Testing::CoreTest {
    // If Publish throws, the exchange is not reached, and whatever was heard stays in the string
    // for the next call to return.
    std::string PublishPing()
    {
        Hub().Publish(Ping{});
        return std::exchange(heard, "");
    }

    void Subscribe(std::initializer_list<Listener*> listeners)
    {
        for (Listener* listener : listeners)
            Hub().Subscribe(listener, &Listener::OnPing);
    }

    std::string heard;
    Listener a{heard, 'a'}, b{heard, 'b'}, c{heard, 'c'}, d{heard, 'd'};
};

TEST_F(MessageHubTest, NewSubscriberTakesTheSlotVacatedLast)
{
    Subscribe({&a, &b, &c});
    EXPECT_EQ(PublishPing(), "abc");
    Hub().UnsubscribeAll(&a);
    Hub().Unsubscribe(&b, &Listener::OnPing);
    // a vacated slot 0 first and b slot 1 after it. The slot freed last is reused first, so d gets
    // slot 1 and b slot 0, which gives b, d, c.
    Subscribe({&d, &b});
    EXPECT_EQ(PublishPing(), "bdc");
}

TEST_F(MessageHubTest, CallbackCountsOncePerSubscriberAndOnlyForItsExactType)
{
    Subscribe({&a, &a});
    Hub().Subscribe<Ping>(&a, &Listener::OnAnything);
    // The last argument is the subscriber that the callback counts for. a's method is registered
    // under b here, so UnsubscribeAll(&a) leaves it in place and one 'a' remains.
    Hub().Subscribe(&a, &Listener::OnPing, &b);
    Hub().Publish(LoudPing{});
    EXPECT_EQ(PublishPing(), "a*a");
    Hub().UnsubscribeAll(&a);
    EXPECT_EQ(PublishPing(), "a");
    EXPECT_THROW(Hub().Subscribe(&IgnorePing), Engine::NotSupportedException);
}

TEST_F(MessageHubTest, ChangesDuringADelivery)
{
    auto doomed = std::make_unique<Listener>(heard, 'x');
    Hub().Subscribe<Ping>(this, [&] {
        Hub().UnsubscribeAll(this);
        Hub().UnsubscribeAll(&a);
        Hub().Unsubscribe(&b, &Listener::OnPing);
        Hub().Subscribe<Ping>(&c, &Listener::OnAnything);
        Subscribe({&d});
        doomed.reset();
    });
    Subscribe({&a, &b, &c, doomed.get()});
    // a is still heard in spite of UnsubscribeAll, while b's individually removed callback is not.
    // c already has its added callback, d has to wait for the next message, and the destroyed x is
    // skipped.
    EXPECT_EQ(PublishPing(), "ac*");
    // d reused a freed slot ahead of c, so it is called first.
    EXPECT_EQ(PublishPing(), "dc*");
}

TEST_F(MessageHubTest, ASubscribersCallbacksAreFixedWhenItsTurnComes)
{
    MessageCallback self;
    // The callback unsubscribes itself and reads its captured string afterwards, so the hub has to
    // keep the running callback alive beyond its removal.
    self = Hub().Subscribe<Ping>(&a, [&, mark = std::string(40, '1')] {
        Hub().Unsubscribe(self);
        Hub().Unsubscribe(&a, &Listener::OnPing);
        Hub().Subscribe<Ping>(&a, &Listener::OnAnything);
        heard += mark.substr(0, 1);
    });
    Subscribe({&a, &b});
    Hub().Subscribe<Ping>(&b, [&] { Hub().Subscribe(&c, &Listener::OnPing, &a); });
    // a's callbacks were fixed when its turn began: the removed OnPing still runs and the added
    // OnAnything does not.
    EXPECT_EQ(PublishPing(), "1ab");
    EXPECT_EQ(PublishPing(), "*cb");
}

TEST_F(MessageHubTest, NestedPublicationEndsFirstAndAClearSparesTheOuterOne)
{
    Hub().Subscribe<Ping>(this, [&](const Ping& ping) {
        if (ping.Value > 0)
            return;
        // Value 1 makes this subscriber return at once in the nested delivery, which would
        // otherwise recurse without end.
        Hub().Publish(Ping{.Value = 1});
        heard += '|';
        Hub().ClearAllChannelSubscriptions();
    });
    Subscribe({&a, &b});
    EXPECT_EQ(PublishPing(), "ab|ab");
    EXPECT_EQ(PublishPing(), "");
}

TEST_F(MessageHubTest, ExceptionsAreLoggedAfterTheDelivery)
{
    Hub().WatchAll({this, [](const MessageView&) { throw std::runtime_error("watcher"); }});
    Hub().Subscribe<Ping>(this, [] { throw std::runtime_error("subscriber"); });
    // Counts the errors logged so far. The expected 0 shows that the earlier subscriber's
    // exception is held back until the delivery is over.
    Hub().Subscribe<Ping>(&a, [&] { heard += std::to_string(TakeErrors().size()); });
    EXPECT_EQ(PublishPing(), "0");
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("subscriber"), testing::HasSubstr("watcher")));
}

TEST_F(MessageHubTest, WatchersSurviveAClearButMayNotChangeEachOther)
{
    Hub().WatchAll({&a, [&](const MessageView& message) { heard += message.As<Ping>() ? "w" : "?"; }});
    Hub().ClearAllChannelSubscriptions();
    Subscribe({&b});
    EXPECT_EQ(PublishPing(), "bw");
    Hub().WatchAll({&c, [&] { Hub().UnWatchAll(&c); }});
    EXPECT_THROW(PublishPing(), Engine::InvalidOperationException);
}

TEST_F(MessageHubTest, FurtherChannelsHearAMutedHub)
{
    CoreDefaultChannel second(&Hub());
    EXPECT_EQ(second.Id(), 1);
    EXPECT_EQ(Hub().GetNextUniqueId(), 2);
    EXPECT_THROW(Context().Resolve<MessageHubService>().GetChannel(2), ChannelDoesNotExistsException);
    second.Subscribe(&b, &Listener::OnPing);
    Subscribe({&a});

    // A surplus Unmute is not saved up. After it, two mutes and one unmute leave the hub muted
    // once, so just the second channel hears the message.
    Hub().Unmute();
    Hub().Mute();
    Hub().Mute();
    Hub().Unmute();
    EXPECT_EQ(PublishPing(), "b");
    Hub().Unmute();
    EXPECT_EQ(PublishPing(), "ab");
    Hub().UnsubscribeAll(&b);
    EXPECT_EQ(PublishPing(), "a");
}

TEST_F(MessageHubTest, AChannelRegisteredDuringAPublicationStopsIt)
{
    std::optional<CoreDefaultChannel> late;
    Hub().Subscribe<Ping>(&a, [&] {
        if (!late)
            late.emplace(&Hub());
    });
    EXPECT_THROW(PublishPing(), Engine::InvalidOperationException);

    // The channels after the one whose subscriber registered a channel do not hear the message.
    late->Subscribe(&b, &Listener::OnPing);
    std::optional<CoreDefaultChannel> later;
    Hub().Subscribe<Ping>(&c, [&] {
        if (!later)
            later.emplace(&Hub());
    });
    // Had b heard this message, its letter would still be in the string and the next line would
    // read "bb".
    EXPECT_THROW(PublishPing(), Engine::InvalidOperationException);
    EXPECT_EQ(PublishPing(), "b");
}

TEST_F(MessageHubTest, HistoryChannelReplaysBeforeItSubscribes)
{
    CoreHistoryChannel history(nullptr);
    history.Publish(Ping{.Value = 1});
    history.Mute();
    // Muting does not keep a message out of the history, so this 2 is replayed.
    history.Publish(Ping{.Value = 2});
    history.Unmute();
    history.SubscribeWithHistory<Ping>(this, [&](const Ping& ping) { heard += std::to_string(ping.Value); });
    history.Publish(Ping{.Value = 3});
    EXPECT_EQ(heard, "123");

    // Publishing to the channel from within its own replay is refused.
    const auto echo = [&] { history.Publish(Ping{}); };
    EXPECT_THROW(history.SubscribeWithHistory<Ping>(&a, echo), Engine::InvalidOperationException);
    history.ClearHistory();
    heard.clear();
    history.SubscribeWithHistory<Ping>(&b, &Listener::OnPing);
    EXPECT_EQ(heard, "");
}

} // namespace

} // namespace Zavrinto::Core
