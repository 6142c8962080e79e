#include "server/storage/Database.h"
#include "tests/server/support/ServerTest.h"

namespace Testing {
namespace {

using namespace Zavrinto::Core;

class PlayerNamesTest : public ServerTest {
protected:
    PlayerNamesTest()
    {
        Start();
        other = Register();
    }

    /// The status of the rename.
    int Rename(const Login& player, const std::string& name)
    {
        const PortalUpdateAccountPayload payload{
            .authToken = player.masterLoginToken, .network = "MASTER_TOKEN", .username = name};
        return PostJson("/core/api/account/portal/update", payload.ToJson()).Status;
    }

    std::string NameOf(const Login& player)
    {
        const PortalPlayPayload payload{.network = "MASTER_TOKEN", .token = player.masterLoginToken};
        return Login::FromJson(PostJson("/core/api/account/play", payload.ToJson()).Body).name;
    }

    Login other;
};

TEST_F(PlayerNamesTest, ANameIsStoredTrimmedAndMustNotLookLikeAnotherPlayers)
{
    ASSERT_EQ(Rename(other, "Mira Vale"), 200);
    const Login guest = Register();
    const std::pair<std::string, std::string> refused[] = {
        {"Mira Vale ", "a trailing space"},
        {"Mir\xD0\xB0 Vale", "a Cyrillic a"},
        {"MIRA  VALE", "capitals and two spaces"},
        {"\xEF\xBC\xAD\x69ra Vale", "a letter of full width"},
        {"Mira\xE2\x80\x8BVale", "a zero-width space"},
        {"Mira Vale\xE2\x80\xAE", "a bidirectional control"},
        {"Ada Quill", "the name of a sample guild's leader"},
        {"Ada QuiII", "capital I passed off as small l"},
        {guest.name, "a guest's name"},
        {"   ", "nothing but blanks"},
        {"Mira\tVale", "a tab"},
        {"Juno\xE3\x85\xA4", "a Hangul filler, drawn as nothing"},
        {"\xE2\xA0\x80\xE2\xA0\x80\xE2\xA0\x80", "braille blanks"},
    };
    for (const auto& [name, why] : refused)
        EXPECT_EQ(Rename(me, name), 422) << why;
    EXPECT_EQ(NameOf(me), me.name);
    for (const std::string name : {"Ada Quilt", "Adam Quill", "Ida Quill", "Ada Quiil"})
        EXPECT_EQ(Rename(me, name), 200) << name;

    EXPECT_EQ(Rename(me, "  Juno\xC2\xA0 Park "), 200);
    EXPECT_EQ(NameOf(me), "Juno Park");
    EXPECT_EQ(Rename(other, "juno park"), 422);
    // A player may change how their own name is written.
    EXPECT_EQ(Rename(me, "JUNO PARK"), 200);
    Restart();
    EXPECT_EQ(Rename(other, "Juno P\xD0\xB0rk"), 422);
    EXPECT_EQ(NameOf(me), "JUNO PARK");
}

TEST_F(PlayerNamesTest, NamesKeptByAnOlderServerStillCount)
{
    ASSERT_EQ(Rename(me, "Iris Lake"), 200);
    server.reset();
    {
        // The name table as it was before names were also compared with their capitals' shapes.
        Zavrinto::Server::Database old(options.DataFolder / "server.db");
        old.Execute("DROP INDEX name_keys_by_shaped_key");
        old.Execute("ALTER TABLE name_keys DROP COLUMN shaped_key");
    }
    Restart();
    EXPECT_EQ(Rename(other, "lris Lake"), 422);
    EXPECT_EQ(Rename(other, "Ada QuiII"), 422);
    EXPECT_EQ(Rename(other, "Iris Lane"), 200);
}

class GuestNamesTest : public ServerTest {};

TEST_F(GuestNamesTest, AMadeUpNameMayNotLookLikeATakenOne)
{
    options.Accounts.GuestNames = 1;
    Start();
    ASSERT_EQ(me.name, "Mayor000000");
    const PortalUpdateAccountPayload payload{
        .authToken = me.masterLoginToken, .network = "MASTER_TOKEN", .username = "MayorOOOOOO"};
    ASSERT_EQ(PostJson("/core/api/account/portal/update", payload.ToJson()).Status, 200);

    // The only name left to make up is free by its letters, but looks like the one with capital Os.
    EXPECT_EQ(PostJson("/core/api/account/direct-play", "{}").Status, 409);
}

} // namespace
} // namespace Testing
