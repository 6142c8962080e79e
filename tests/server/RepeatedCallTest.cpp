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

} // namespace
} // namespace Testing
