#pragma once

#include "engine/device/CallRecord.h"

namespace Engine {

/// Stands in for the analytics service's library. A Global.
class AnalyticsLibrary final : public CallRecord {
public:
    void SetCollectionEnabled(bool enabled) { Record(enabled ? "Enable" : "Disable"); }
    void SetUserId(const std::string& userId) { Record("SetUserId " + userId); }
    void LogEvent(const std::string& name) { Record("LogEvent " + name); }
};

} // namespace Engine
