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

    RawAnswer Renamed(const Login& player, const std::string& name)
    {
        const PortalUpdateAccountPayload payload{
            .authToken = player.masterLoginToken, .network = "MASTER_TOKEN", .username = name};
        return PostJson("/core/api/account/portal/update", payload.ToJson());
    }

    /// The status of the rename.
    int Rename(const Login& player, const std::string& name) { return Renamed(player, name).Status; }

    /// "accepted", or why not.
    std::string Refusal(const Login& player, const std::string& name)
    {
        const RawAnswer answer = Renamed(player, name);
        return answer.Status == 200 ? "accepted" : PortalErrorResponsePayload::FromJson(answer.Body).errorText;
    }

    RawAnswer LogIn(const std::string& name, const std::string& password)
    {
        const PortalPlayPayload payload{.network = "ZAVRINTO_PORTAL", .token = name + ":" + password};
        return PostJson("/core/api/account/play", payload.ToJson());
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

std::string Repeated(const std::string& text, int times)
{
    std::string repeats;
    for (int i = 0; i < times; ++i)
        repeats += text;
    return repeats;
}

TEST_F(PlayerNamesTest, ANameHasUpTo32CharactersInAnyScriptAndARefusalSaysWhatIsWrong)
{
    const std::string tooLong = "A player's name is too long: it may have at most 32 characters.";
    const std::pair<std::string, std::string> names[] = {
        // 12 letters in 36 bytes, 18 in 35, 32 in 96 and in 128.
        {"\u092a\u094d\u0930\u0927\u093e\u0928\u092e\u0902\u0924\u094d\u0930\u0940", "accepted"},
        {"\u0639\u0628\u062f\u0627\u0644\u0631\u062d\u0645\u0646 "
         "\u0627\u0644\u0645\u0646\u0635\u0648\u0631\u064a",
         "accepted"},
        {Repeated("\u9f8d", 32), "accepted"},
        {Repeated("\U0001F989", 32), "accepted"},
        {"\u9f8d", "accepted"},
        {Repeated("\u9f8d", 33), tooLong},
        {Repeated("o", 33), tooLong},
        {Repeated("e\u0301", 33), tooLong},
        {"   ", "A player's name is too short: it needs at least 1 character."},
        {"Mira\tVale", "A player's name holds a control character."},
        {"Mira\u2029Vale", "A player's name holds a line or paragraph separator."},
        {"Mira\u200bVale",
         "A player's name holds a format character (an invisible one, or one that turns the text's direction)."},
        {"Juno\u3164", "A player's name holds a character that shows nothing where it stands."},
        {"\u2800\u2800\u2800", "A player's name holds a letter that draws as nothing."},
        {"Mira" + Repeated("\u0301", 10), "A player's name holds more combining marks in a row than a letter takes."},
        {"A:da", "A player's name cannot hold a colon, which ends the name at a login."},
        {other.name, "Another player has that name, or one that looks like it."},
        {"Ada Qu\u0456ll", "Another player has that name, or one that looks like it."},
    };
    for (const auto& [name, why] : names)
        EXPECT_EQ(Refusal(me, name), why) << name;
    // Composed, these are 32 letters.
    ASSERT_EQ(Rename(me, Repeated("e\u0301", 32)), 200);
    EXPECT_EQ(NameOf(me), Repeated("\u00e9", 32));
}

TEST_F(PlayerNamesTest, ALoginFindsTheNameAsARenameSettlesItAndNoNameThatOnlyLooksLikeIt)
{
    ASSERT_EQ(Rename(me, "  Jose\u0301   Quill10 "), 200);
    ASSERT_EQ(NameOf(me), "Jos\u00e9 Quill10");
    for (const std::string name :
         {"  Jose\u0301   Quill10 ", "Jos\u00e9 Quill10", "Jose\u0301 Quill10", "\u00a0Jos\u00e9\u3000Quill10\t"})
        EXPECT_EQ(Login::FromJson(LogIn(name, me.password).Body).accountId, me.accountId) << name;

    const std::pair<std::string, std::string> strangers[] = {
        {"Jose Quill10", "without the accent"},
        {"\uff2aos\u00e9 Quill10", "a letter of full width"},
        {"Jos\u00e9 Qu\u0456ll10", "a Cyrillic i"},
        {"Jos\u00e9Quill10", "without the space"},
        {"Jos\u00e9\u200b Quill10", "a zero-width space, which no name holds"},
        {"Jos\u00e9\u0007 Quill10", "a control character"},
    };
    for (const auto& [name, why] : strangers) {
        const RawAnswer answer = LogIn(name, me.password);
        EXPECT_EQ(answer.Status, 403) << why;
        EXPECT_EQ(PortalErrorResponsePayload::FromJson(answer.Body).error, "CREDENTIALS_INVALID") << why;
    }
}

TEST_F(PlayerNamesTest, ANameStoredAsItWasGivenByAnOlderServerStillLogsIn)
{
    server.reset();
    {
        Zavrinto::Server::Database old(options.DataFolder / "server.db");
        old.Execute("UPDATE accounts SET name = ? WHERE id = ?",
                    {std::string(" Old  Timer\t"), std::int64_t(me.accountId)});
    }
    Restart();
    EXPECT_EQ(Login::FromJson(LogIn(" Old  Timer\t", me.password).Body).accountId, me.accountId);
    EXPECT_EQ(LogIn("Old Timer", me.password).Status, 403);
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
