#pragma once

#include "engine/core/Signal.h"

#include <memory>

namespace Zavrinto::Core {

class IStateChartDoActivity;
using DoActivityPtr = std::shared_ptr<IStateChartDoActivity>;

/// The token by which a state's work reports that it is done. It may be kept for longer than its chart lives.
class IStateChartDoActivity {
public:
    virtual ~IStateChartDoActivity() = default;

    /// When this was the state's last open token, the state takes its completion transition: inside this call, or at
    /// the end of the step that the chart is running. False when the token was completed or aborted before.
    virtual bool Complete() = 0;
    /// One more token for the state to wait for; null when this one is no longer open.
    virtual DoActivityPtr Split() = 0;
    virtual std::string ToString() const = 0;

    Engine::Signal<IStateChartDoActivity&> CompleteEvent;
    /// The state was left, or the chart ended, before the work was done.
    Engine::Signal<IStateChartDoActivity&> AbortEvent;
};

} // namespace Zavrinto::Core
