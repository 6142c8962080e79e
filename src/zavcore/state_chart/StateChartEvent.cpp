#include "zavcore/state_chart/StateChartEvent.h"

#include "engine/core/Format.h"

#include <atomic>

namespace Zavrinto::Core {

namespace {

// Events are constants made before the engine starts, so their counter cannot be a Global.
constinit std::atomic<int> instanceCounter = 0;

} // namespace

StateChartEvent::StateChartEvent(const std::string& name, const std::string& definingClass)
    : _id(instanceCounter++), _text(definingClass.empty() ? "" : definingClass + "~")
{
    _text += name.empty() ? Engine::Format("event_{0}", _id) : name;
}

} // namespace Zavrinto::Core
