#include "zavcore/secure_data/CoreJwtToken.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Strings.h"
#include "engine/time/Time.h"
#include "tests/zavcore/support/CoreTest.h"

namespace Testing {

namespace {

using namespace Engine;
using Zavrinto::Core::CoreJwtToken;
using CoreJwtTokenTest = CoreTest;

std::string TokenOf(const std::string& payload)
{
    std::string encoded = Strings::ReplaceAll(Strings::ToBase64(payload), "=", "");
    encoded = Strings::ReplaceAll(Strings::ReplaceAll(encoded, "+", "-"), "/", "_");
    return "header." + encoded + ".signature";
}

TEST_F(CoreJwtTokenTest, ReadsTheClaimsWhateverThePaddingAndKeepsThemAcrossRuns)
{
    EXPECT_TRUE(CoreJwtToken().IsExpired());
    for (const std::string padding : {"", " ", "  "}) {
        CoreJwtToken().Save(TokenOf(R"({"sub":42,"iat":7,"x":"???>>>"})" + padding));
        Restart();
        const CoreJwtToken token;
        EXPECT_EQ(token.PlayerId(), 42);
        EXPECT_EQ(token.CreatedAt(), 7);
        EXPECT_FALSE(token.IsExpired());
    }
}

TEST_F(CoreJwtTokenTest, ExpiresAtItsSecondAndSurvivesABadSave)
{
    CoreJwtToken token;
    token.Save(TokenOf(R"({"exp":)" + std::to_string(Time::UtcNow().ToUnixMilliseconds() / 1000 + 10) + "}"));
    EXPECT_THROW(token.Save("no-dots"), std::invalid_argument);
    EXPECT_THROW(token.Save("a.bbbbb.c"), FormatException);

    Runtime().SkipTime(TimeSpan::FromSeconds(9));
    EXPECT_FALSE(CoreJwtToken().IsExpired());
    Runtime().SkipTime(TimeSpan::FromSeconds(1));
    EXPECT_TRUE(token.IsExpired());
}

} // namespace

} // namespace Testing
