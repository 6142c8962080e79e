#include "engine/assets/Resources.h"
#include "engine/device/NativeBridge.h"
#include "engine/device/SingleSignOnStandIn.h"
#include "engine/storage/Preferences.h"
#include "game/integration/single_sign_on/SingleSignOnInstaller.h"
#include "game/integration/single_sign_on/SingleSignOnServiceHandler.h"
#include "game/ui/services/ShowInteractionBlockerMessage.h"
#include "tests/game/support/FrameworkTest.h"

namespace Testing {

namespace {

using namespace Engine;
using namespace Zavrinto::Game;

class SingleSignOnTest : public FrameworkTest {
protected:
    // Kept out of the constructor so that a test can remove the native class or the settings
    // before the installers run.
    void Start()
    {
        Context().Install<ModularityInstaller>();
        Context().Install<SingleSignOnInstaller>();
        StartEconomy();
    }

    void SignIn()
    {
        Handler().AuthenticateForSocialToken({this, [this](const Core::AuthToken& token) { tokens.push_back(token); }},
                                             {this, [this](const std::string& error) { errors.push_back(error); }},
                                             false);
    }

    ISingleSignOnServiceHandler& Handler() { return Get<ISingleSignOnServiceHandler>(); }
    // The latest message decides. At least one must have been recorded: with none, the index 0 - 1
    // wraps to the largest value and at() throws.
    bool IsBlocked() const { return blockers.at(blockers.size() - 1).Show; }

    const std::vector<ShowInteractionBlockerMessage>& blockers = Record<ShowInteractionBlockerMessage>();
    std::vector<Core::AuthToken> tokens;
    std::vector<std::string> errors;
};

TEST_F(SingleSignOnTest, ARefusedSilentSignInIsForcedAndEndsInOneToken)
{
    Start();
    SignIn();
    // Asked for while the first sign-in is still running, so it must add neither a second blocker
    // nor a second token.
    SignIn();
    Step();
    EXPECT_EQ(blockers.size(), 1u);
    EXPECT_TRUE(tokens.empty());
    // The first step brought the refusal of the silent attempt; this one completes the forced
    // attempt.
    Step();

    ASSERT_EQ(tokens.size(), 1u);
    EXPECT_EQ(tokens[0].AuthNetwork, Core::AuthNetwork::GOOGLE_PLAY);
    EXPECT_FALSE(tokens[0].Token.empty());
    EXPECT_FALSE(Handler().SocialId().empty());
    EXPECT_TRUE(Handler().IsAuthenticated());
    EXPECT_FALSE(IsBlocked());

    Handler().SignOut();
    // Signing out is checked after a step, as its result also comes from the native side.
    Step();
    EXPECT_FALSE(Handler().GetAuthToken());
    EXPECT_FALSE(Handler().IsAuthenticated());
}

TEST_F(SingleSignOnTest, CancellingIsRememberedAndReported)
{
    Start();
    NativeBridge::Instance().StandIn<SingleSignOnStandIn>().FailNextSignIn(
        static_cast<int>(Core::SingleSignOnErrorCode::Cancelled), "No, thanks");
    SignIn();
    // One step is enough here, because a cancelled sign-in is reported and not followed by a
    // forced attempt.
    Step();

    EXPECT_EQ(errors, std::vector<std::string>{"No, thanks"});
    EXPECT_EQ(Preferences::GetInt("SsoLoginCanceledKey"), 1);
    EXPECT_FALSE(IsBlocked());
}

TEST_F(SingleSignOnTest, WithoutTheNativeClassEachSignInFailsAndFreesTheScreen)
{
    NativeBridge::Instance().Register(SingleSignOnStandIn::ClassName, nullptr);
    Start();
    SignIn();
    // The first failure must leave no sign-in marked as running, or this call would be swallowed
    // and just one error would arrive.
    SignIn();

    // No step is needed: without the native class the error is delivered before the call returns.
    EXPECT_EQ(errors.size(), 2u);
    EXPECT_FALSE(IsBlocked());
    EXPECT_TRUE(TakeError("plugin not found"));
    EXPECT_TRUE(TakeError("AndroidObject is null"));
}

TEST_F(SingleSignOnTest, WithoutSettingsTheSignInFailsToo)
{
    // Overriding with nullopt makes the settings resource absent, which has to be done before the
    // start.
    Resources::Override("ZavCore/Settings/SingleSignOn/SingleSignOnProperties", std::nullopt);
    Start();
    SignIn();

    EXPECT_EQ(errors.size(), 1u);
    EXPECT_FALSE(IsBlocked());
}

} // namespace

} // namespace Testing
