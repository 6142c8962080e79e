/*
 * Feeds messages, handled exceptions and session data to the crash-report library. LogMessage and
 * LogException both pass through SendOrKeep, which queues entries while _serviceApp is null.
 * Initialize starts the dependency check, and its callback sets that pointer and drains the queue.
 * The player's identity takes another path: it goes to the library on authentication, without
 * waiting for the pointer.
 */
#include "game/integration/crash_report/CrashReportHandler.h"

#include "engine/core/Exceptions.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "game/integration/logger/LoggerGame.h"
#include "zavcore/message_hub/IMessageHubService.h"
#include "zavcore/portal/SessionInfo.h"

namespace Zavrinto::Game {

using namespace Engine;

CrashReportHandler::CrashReportHandler(Core::IMessageHubService& messageHubService)
    : _messageHubService(messageHubService), _library(Global<CrashReportLibrary>())
{}

void CrashReportHandler::Initialize()
{
    _library.SetLogLevel(LogType::Warning);
    _library.CheckAndFixDependenciesAsync({this, &CrashReportHandler::OnDependenciesChecked});
    SubscribeToAuthentication();
    // A reload clears the hub and then loads the main scene, after which another account may log in.
    SceneManager::Instance().SceneLoaded.Add(this, &CrashReportHandler::SubscribeToAuthentication);
}

void CrashReportHandler::Dispose()
{
    // The pointer is still null if the check has failed or not yet answered.
    if (_serviceApp)
        _serviceApp->Dispose();
    SceneManager::Instance().SceneLoaded.RemoveAll(this);
    _messageHubService.UnsubscribeAll(this);
}

void CrashReportHandler::LogMessage(const std::string& message)
{
    SendOrKeep(message);
}

void CrashReportHandler::LogException(const std::exception& exception)
{
    // The exception is converted at once, because the entry may wait in the queue after the
    // caller's exception object is gone.
    SendOrKeep(HandledException(exception));
}

void CrashReportHandler::LogCrashReportTestMessage()
{
    _library.Log("Testing CrashReport messages");
}

void CrashReportHandler::LogCrashReportTestException()
{
    // This report has to precede the throw, since nothing after it would run.
    _library.LogException(HandledException(std::runtime_error("Testing CrashReport handled exceptions")));
    throw std::runtime_error("Testing CrashReport unhandled exceptions");
}

void CrashReportHandler::SubscribeToAuthentication()
{
    _messageHubService.Subscribe(this, &CrashReportHandler::OnAuthenticationSuccess);
}

void CrashReportHandler::OnAuthenticationSuccess(const NetworkMessages::AuthenticationSuccessMessage& message)
{
    const Core::SessionInfo& session = Require(message.SessionInfo, "The session");
    // This runs on each authentication message, so the reported identity follows the account that
    // logged in last.
    _library.SetUserId(std::to_string(session.AccountId));
    _library.SetCustomKey("market", session.MarketId);
    _library.SetCustomKey("world", std::to_string(session.WorldId));
}

void CrashReportHandler::OnDependenciesChecked(DependencyStatus status)
{
    if (status != DependencyStatus::Available) {
        LoggerTagExtension::Error(LoggerModules::ModuleIntegration_CrashReports,
                                  Format("Could not resolve all Analytics dependencies: {0}", EnumName(status)));
        // _serviceApp stays null here, so entries go on being kept and are not sent.
        return;
    }
    // The pointer must be set before the loop, or SendOrKeep would put each entry back into
    // _pending. The exchange empties the member first, so the loop walks a list of its own that no
    // push_back can disturb.
    _serviceApp = &_library.DefaultApp();
    for (Entry& entry : std::exchange(_pending, {}))
        SendOrKeep(std::move(entry));
}

void CrashReportHandler::SendOrKeep(Entry entry)
{
    if (!_serviceApp)
        _pending.push_back(std::move(entry));
    else if (const auto* message = std::get_if<std::string>(&entry))
        _library.Log(*message);
    else
        _library.LogException(std::get<HandledException>(entry));
}

} // namespace Zavrinto::Game
