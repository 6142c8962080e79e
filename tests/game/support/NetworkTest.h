#pragma once

#include "game/features/tutorial/ITutorialService.h"
#include "game/integration/single_sign_on/ISingleSignOnServiceHandler.h"
#include "game/network/NetworkMessages.h"
#include "game/network/wire/WireMessage.h"
#include "game/ui/alerts/ConfirmationMessages.h"
#include "modules/application/IApplicationService.h"
#include "schema/communication.pb.h"
#include "tests/engine/support/LoopbackPeer.h"
#include "tests/game/support/EconomyTest.h"

namespace Testing {

/// An envelope from the text format of its entries, such as `Any(VoidResponse) {}`; see DesignFromText.
WrappedResponse Envelope(std::initializer_list<std::string> entries);
PeerAnswer Answer(std::initializer_list<std::string> entries);
PeerAnswer Refusal(int errorType, const std::string& message = {}, const std::string& stackTrace = {});

/// Notes the reloads that are asked for, and makes none.
struct RecordingApplication final : Zavrinto::Modules::IApplicationService {
    void Reload(Zavrinto::Modules::ReconnectReason reason) override { Reloads.push_back(reason); }
    std::string GetAppVersion() const override { return {}; }
    int GetVersionCode() override { return 0; }
    std::string GetFullVersionString() override { return {}; }
    bool IsNetworkConnected() const override { return true; }
    bool IsProductionAppIdentifier() const override { return false; }
    void QuitApp() override {}

    std::vector<Zavrinto::Modules::ReconnectReason> Reloads;
};

/// Holds whichever social token the test gives it.
struct ScriptedSignOn final : Game::ISingleSignOnServiceHandler {
    void AuthenticateForSocialToken(TokenCallback onToken, ErrorCallback onError, bool) override
    {
        Token ? onToken(*Token) : onError("cancelled");
    }
    std::optional<Core::AuthToken> GetAuthToken() const override { return Token; }
    void SignOut() override { ++SignOuts; }
    void Disconnect() override {}
    const std::string& SocialId() const override { return Name; }
    const std::string& SocialDisplayName() const override { return Name; }
    bool DisableSso() const override { return true; }
    void SetDisableSso(bool) override {}
    bool IsAuthenticated() const override { return Token.has_value(); }
    void ResetSsoLoginCanceled() override {}
    void SetSsoLoginDisabledState(bool) override {}

    std::optional<Core::AuthToken> Token;
    std::string Name;
    int SignOuts = 0;
};

/// Keeps the server's tutorial state, and runs nothing.
struct RecordingTutorials final : Game::ITutorialService {
    void UpdateTutorialStates(Game::TutorialFinishedMap finished, Game::TutorialRestorePoint restorePoint) override
    {
        Finished = std::move(finished);
        RestorePoint = restorePoint;
    }
    Game::TutorialStep* CurrentTutorialStep() const override { return nullptr; }
    int CurrentTutorialStepIndex() const override { return 0; }
    Engine::Routine TryStartOrResumeTutorialAsync() override { co_return; }
    void SetRestorePoint(Game::TutorialRestorePoint) override {}
    void StartTutorial(Game::TutorialKeys) override {}
    void StopTutorial(bool) override {}
    void StopAndFinishTutorial(bool, bool) override {}
    void SetTutorialFinished(Game::TutorialKeys, bool) override {}
    void LoadAndStartTutorial(Game::TutorialKeys) override {}
    void SetAllowTutorialTriggering(bool) override {}

    Game::TutorialFinishedMap Finished;
    std::optional<Game::TutorialRestorePoint> RestorePoint;
};

/// The models behind the real gateway and session chart, with a scripted peer as account, game and socket server.
/// The peer lets a new player in, and answers any other call with a VoidResponse.
class NetworkTest : public EconomyTest {
public:
    /// A message box that the player would see.
    struct Alert {
        std::string Text;
        Engine::Callback<> Press;
    };

    /// A city whose first quarter has 10 idle currency and a food stall at level 3.
    static const std::string CityFields;

    NetworkTest();

    /// Starts the session chart, and lets it get as far as it can.
    void StartSession();
    /// Starts a session that succeeds, and forgets its requests.
    void Connect();
    /// Announces a login, as the session chart does.
    void LogInAgain();
    /// Steps until whatever needs no waiting has been sent and answered.
    void Settle();
    /// Hands these entries to the handlers, as an answer would.
    void Receive(std::initializer_list<std::string> entries);

    Game::INetworkGateway& RealGateway() { return Get<Game::INetworkGateway>(); }
    Game::NetworkStatus Status();
    /// The requests since the last call.
    std::vector<PeerRequest> TakeRequests();
    std::vector<std::string> TakePaths();
    const auto& Reloads() { return Get<RecordingApplication>().Reloads; }

    LoopbackPeer Peer;
    /// Raised minus lowered.
    int Blockers = 0;
    std::vector<Alert> Alerts;
    std::vector<Game::ConfirmationMessages::ShowConfirmationMessage> Questions;

private:
    void ScriptPeer();
    void WatchScreen();

    std::size_t _requestsTaken = 0;
};

} // namespace Testing
