#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Log.h"
#include "engine/device/CallRecord.h"

#include <boost/describe/enum.hpp>

namespace Engine {

enum class DependencyStatus { Available, UnavailableDisabled, UnavailableMissing, UnavailableUpdateRequired };
BOOST_DESCRIBE_ENUM(DependencyStatus, Available, UnavailableDisabled, UnavailableMissing, UnavailableUpdateRequired)

/// What a report says of an exception that the game caught.
struct HandledException {
    explicit HandledException(const std::exception& exception);

    std::string TypeName;
    std::string Message;
};

/// Stands in for the crash-report service's library. A Global.
class CrashReportLibrary final : public CallRecord, public Owner {
public:
    /// The library's application object, to be disposed by whoever asked for it.
    class App {
    public:
        explicit App(CrashReportLibrary& library) : _library(library) {}
        void Dispose() { _library.Record("Dispose"); }

    private:
        CrashReportLibrary& _library;
    };

    CrashReportLibrary();

    void SetLogLevel(LogType level);
    /// Answers at the start of the next frame.
    void CheckAndFixDependenciesAsync(Callback<DependencyStatus> done);
    App& DefaultApp() { return _app; }
    /// A breadcrumb, which goes with the next report.
    void Log(const std::string& message);
    void LogException(const HandledException& exception);
    void SetUserId(const std::string& userId);
    void SetCustomKey(const std::string& key, const std::string& value);

    /// What the check will answer.
    DependencyStatus Status = DependencyStatus::Available;

private:
    void AnswerChecks();

    App _app{*this};
    std::vector<Callback<DependencyStatus>> _checks;
};

} // namespace Engine
