#pragma once

#include "engine/container/Lifecycle.h"
#include "engine/device/CrashReportLibrary.h"
#include "game/network/NetworkMessages.h"

#include <variant>

namespace Zavrinto::Core {
class IMessageHubService;
}

namespace Zavrinto::Game {

/// A problem that the game handled, but wants reported.
struct CrashReportException : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Gives the crash-report service breadcrumbs, handled exceptions and the player's identity. Until the service is ready
/// it keeps the first two, in order. The application's context owns it, so it outlasts reloads.
class CrashReportHandler final : public Engine::Owner, public Engine::IInitializable, public Engine::IDisposable {
public:
    explicit CrashReportHandler(Core::IMessageHubService& messageHubService);

    void Initialize() override;
    void Dispose() override;

    void LogMessage(const std::string& message);
    void LogException(const std::exception& exception);

    /// These two go to the service whether it is ready or not. The second also throws, to provoke a crash report.
    void LogCrashReportTestMessage();
    [[noreturn]] void LogCrashReportTestException();

private:
    using Entry = std::variant<std::string, Engine::HandledException>;

    void SubscribeToAuthentication();
    void OnAuthenticationSuccess(const NetworkMessages::AuthenticationSuccessMessage& message);
    void OnDependenciesChecked(Engine::DependencyStatus status);
    void SendOrKeep(Entry entry);

    Core::IMessageHubService& _messageHubService;
    Engine::CrashReportLibrary& _library;
    std::vector<Entry> _pending;
    /// Set once the service is ready.
    Engine::CrashReportLibrary::App* _serviceApp = nullptr;
};

} // namespace Zavrinto::Game
