/*
 * Restarts the game, puts together its version text and asks the player before quitting, using
 * engine singletons and the services passed to the constructor. Reload depends on its order:
 * pending work stops, subscribers are told, their subscriptions are dropped, and only then is the
 * main scene loaded. QuitApp doesn't end the program itself but publishes an alert whose button
 * does.
 */
#include "game/shell/ApplicationService.h"

#include "engine/device/Platform.h"
#include "engine/device/SystemInfo.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "game/integration/localization/Loca.h"
#include "game/integration/logger/LoggerGame.h"
#include "game/shell/config/BuildConfig.h"
#include "game/ui/alerts/AlertMessages.h"
#include "game/ui/widgets/SafeAreaProvider.h"
#include "modules/application/ApplicationMessages.h"
#include "modules/clock/IClock.h"
#include "zavcore/message_hub/IMessageHubService.h"
#include "zavcore/routines/ICoroutineService.h"

namespace Zavrinto::Game {

using namespace Engine;
using namespace Modules;

namespace {

constexpr std::string_view ProductionAppIdentifier = "com.zavrinto.kestro";

// Runs at start and again on each reload, so margins changed in between return to these values.
void SetSafeAreaMargins()
{
    SafeAreaProvider& safeArea = SafeAreaProvider::Instance();
    safeArea.ModTop = 0;
    safeArea.ModBottom = 25;
    safeArea.ModLeft = 40;
    safeArea.ModRight = 40;
}

} // namespace

ApplicationService::ApplicationService(Core::IMessageHubService& messageHubService,
                                       Core::ICoroutineService& coroutineService, IClock& clock)
    : _messageHubService(messageHubService), _coroutineService(coroutineService), _clock(clock)
{}

void ApplicationService::Initialize()
{
    SetSafeAreaMargins();
}

void ApplicationService::Reload(ReconnectReason reason)
{
    // Delayed calls and coroutines stop before the message goes out, so whatever a subscriber
    // starts in answer to OnReload isn't stopped with them.
    _clock.RemoveAllDelayedCalls();
    _coroutineService.StopAllCoroutines();
    // Has to precede the clearing below, or no subscriber would be left to receive it.
    _messageHubService.Publish(ApplicationMessages::OnReload{.Reason = reason});
    _messageHubService.ClearAllChannelSubscriptions();
    SetSafeAreaMargins();
    // Comes last, so that subscriptions made by the newly loaded scene aren't cleared along with
    // the old ones.
    SceneManager::Instance().LoadSceneAsync(MainScene, LoadSceneMode::Single);
}

std::string ApplicationService::GetAppVersion() const
{
    return ApplicationVersion();
}

// Zero means that the code hasn't been read yet. Another value is read once and kept, while a
// package code of 0 is simply read again on the next call.
int ApplicationService::GetVersionCode()
{
    if (_versionCode == 0)
        _versionCode = SystemInfo::Instance().PackageVersionCode;
    return _versionCode;
}

std::string ApplicationService::GetFullVersionString()
{
    std::string version = GetAppVersion();
    if (const int code = GetVersionCode(); code > 0)
        version += "Version " + std::to_string(code);
    // The job number decides about the whole suffix: commit "abc" with job "7" adds "-abc-7", but
    // without a job number or a BuildConfig the commit is left out too.
    if (const BuildConfig* build = _buildConfig.TryGet(); build && !build->BuildJobNumber.empty())
        version += "-" + build->BuiltCommitHash + "-" + build->BuildJobNumber;
    return version;
}

// Tells what the device reports about its connection, not whether the game server answers.
bool ApplicationService::IsNetworkConnected() const
{
    return SystemInfo::Instance().InternetReachability != NetworkReachability::NotReachable;
}

// The comparison is exact, so an identifier with anything added to it gives false.
bool ApplicationService::IsProductionAppIdentifier() const
{
    return SystemInfo::Instance().ApplicationIdentifier == ProductionAppIdentifier;
}

void ApplicationService::QuitApp()
{
    // On iOS the request ends here with a logged error, and the player sees no alert.
    if (Platform::Current() == RuntimePlatform::IOS) {
        Core::CoreLogger::Error(LoggerGame::Game_Error, "Quitting app not allowed on iOS. Submission guideline");
        return;
    }
    namespace Keys = LocaKeys::Base::ExitGameMessage;
    // Quitting waits for the alert's button, whose action pairs the Runtime object with its
    // RequestQuit method.
    _messageHubService.Publish(AlertMessages::ShowAlertMessage{
        .HeadlineText = Loca::GetText(Keys::Headline),
        .MessageText = Loca::GetText(Keys::Message),
        .ButtonText = Loca::GetText(Keys::ButtonText),
        .ButtonAction = {&Runtime::Current(), &Runtime::RequestQuit},
        .Declinable = true,
    });
}

} // namespace Zavrinto::Game
