/*
 * Plays several accounts against one server to check when a call that arrives a second time, word
 * for word, is answered from memory and when it is applied anew. Typically one player sends a
 * call, another undoes its outcome, and the first sends the same call again. A remembered success
 * looks like a fresh one, so the tests also read the state back through startup or the applicant
 * list.
 */
#include "schema/guild.pb.h"
#include "tests/server/support/ServerTest.h"

namespace Testing {
namespace {

class RepeatedCallTest : public ServerTest {};

TEST_F(RepeatedCallTest, ACallThatAnotherPlayerHasUndoneSinceIsAppliedAgain)
{
    Start();
    const Login other = Register();
    ASSERT_EQ(Send(me, Call::GuildsCreate, "settings { name: 'Owls' }").error(), NONE);
    const std::int64_t owls = EntryOf<GuildPush>(Send(me, Call::Startup)).guild().entity_id();
    const std::string join = fmt::format("guild_id: {}", owls);
    // Reads the guild through a startup sent as that player. That is a call of theirs too, so
    // using it between the two joins would part them, and the second would no longer directly
    // repeat the first.
    const auto guildOf = [&](const Login& player) {
        return EntryOf<GuildPush>(Send(player, Call::Startup)).guild().entity_id();
    };

    ASSERT_EQ(Send(other, Call::GuildsJoin, join).error(), NONE);
    ASSERT_EQ(Send(me, Call::GuildsKick, fmt::format("target_player_id: {}", other.accountId)).error(), NONE);
    EXPECT_EQ(Send(other, Call::GuildsJoin, join).error(), NONE);
    EXPECT_EQ(guildOf(other), owls);

    // A predicted action changes only its player's own game, so the same one again is still the lost answer's.
    const std::string place = "quarter_definition_id: 'quarter.test_01' buildingSlot: BUILDING_SLOT_1";
    const std::string sync = SyncHeader({{"quarter.test_01", 0}});
    const WrappedResponse placed = Send(other, Call::BuildingsPlace, place, sync);
    ASSERT_EQ(Send(me, Call::GuildsKick, fmt::format("target_player_id: {}", other.accountId)).error(), NONE);
    EXPECT_EQ(Send(other, Call::BuildingsPlace, place, sync).DebugString(), placed.DebugString());
}

TEST_F(RepeatedCallTest, ACallIsAppliedAgainAfterAnotherPlayerChangedItsOutcomeUnheard)
{
    Start();
    const Login other = Register();
    const Login third = Register();
    ASSERT_EQ(Send(me, Call::GuildsCreate, "settings { name: 'Owls' application_only: true }").error(), NONE);
    const std::int64_t owls = EntryOf<GuildPush>(Send(me, Call::Startup)).guild().entity_id();
    const std::string toOwls = fmt::format("guild_id: {}", owls);
    const auto applicants = [&] {
        return EntryOf<GuildApplicationsResponse>(Send(me, Call::GuildsApplication, toOwls)).applications_size();
    };

    // A rejection sends the applicant nothing.
    ASSERT_EQ(Send(other, Call::GuildsApplicationApply, toOwls).error(), NONE);
    ASSERT_EQ(Send(me, Call::GuildsApplicationReject, fmt::format("target_player_id: {}", other.accountId)).error(),
              NONE);
    EXPECT_EQ(Send(other, Call::GuildsApplicationApply, toOwls).error(), NONE);
    // A remembered success would leave the list empty after the rejection; one entry shows that
    // the second application was stored.
    EXPECT_EQ(applicants(), 1);

    // A newcomer is heard of only by members with a socket, and this officer has none.
    ASSERT_EQ(Send(me, Call::GuildsApplicationAccept, fmt::format("target_player_id: {}", other.accountId)).error(),
              NONE);
    ASSERT_EQ(Send(me, Call::GuildsRole,
                   fmt::format("target_player_id: {} target_role_definition_id: 'role.officer'", other.accountId))
                  .error(),
              NONE);
    const std::string atThird = fmt::format("target_player_id: {}", third.accountId);
    // In the second round the accept and the kick each repeat their sender's latest call exactly.
    // A kick answered from memory would leave the third player in the guild, and startup would not
    // give 1.
    for (int round = 0; round < 2; ++round) {
        ASSERT_EQ(Send(third, Call::GuildsApplicationApply, toOwls).error(), NONE);
        ASSERT_EQ(Send(me, Call::GuildsApplicationAccept, atThird).error(), NONE);
        ASSERT_EQ(Send(other, Call::GuildsKick, atThird).error(), NONE);
        EXPECT_EQ(EntryOf<GuildPush>(Send(third, Call::Startup)).guild().entity_id(), 1) << round;
    }

    // A guild that goes takes its applications along.
    const Login founder = Register();
    ASSERT_EQ(Send(founder, Call::GuildsCreate, "settings { name: 'Larks' application_only: true }").error(), NONE);
    const std::string toLarks =
        fmt::format("guild_id: {}", EntryOf<GuildPush>(Send(founder, Call::Startup)).guild().entity_id());
    ASSERT_EQ(Send(third, Call::GuildsApplicationApply, toLarks).error(), NONE);
    ASSERT_EQ(Send(founder, Call::GuildsLeave).error(), NONE);
    // The founder was the only member, so leaving ended the guild. A remembered answer to the
    // first application would carry no error message.
    EXPECT_EQ(Send(third, Call::GuildsApplicationApply, toLarks).error_message(), "The guild was not found.");
}

} // namespace
} // namespace Testing
