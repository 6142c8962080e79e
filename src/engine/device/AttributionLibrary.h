#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/device/CallRecord.h"

#include <boost/describe/enum.hpp>

namespace Engine {

// Numbered from 1 to 7, so a zero-initialized level matches no name.
enum class AttributionLogLevel { Verbose = 1, Debug, Info, Warn, Error, Assert, Suppress };
BOOST_DESCRIBE_ENUM(AttributionLogLevel, Verbose, Debug, Info, Warn, Error, Assert, Suppress)

enum class AttributionEnvironment { Sandbox, Production };

struct AttributionConfig {
    std::string AppToken;
    AttributionEnvironment Environment = AttributionEnvironment::Sandbox;
    bool AllowSuppressLogLevel = false;
    AttributionLogLevel LogLevel = AttributionLogLevel::Info;
    bool SendInBackground = false;
};

struct AttributionEvent {
    std::string EventToken;
    OrderedMap<std::string, std::string> CallbackParameters;
};

/// Stands in for the install-attribution service's library. A Global.
class AttributionLibrary final : public CallRecord {
public:
    void Start(AttributionConfig config);
    void SetEnabled(bool enabled) { Record(enabled ? "Enable" : "Disable"); }
    void TrackEvent(const AttributionEvent& event);
    void OnPause() { Record("Pause"); }
    void OnResume() { Record("Resume"); }

    /// What it was last started with.
    const AttributionConfig& Config() const { return _config; }

private:
    // Has the defaults, Sandbox and Info among them, until the first Start; each Start replaces it
    // whole.
    AttributionConfig _config;
};

} // namespace Engine
