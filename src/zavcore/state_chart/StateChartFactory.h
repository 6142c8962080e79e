#pragma once

#include "engine/core/TypeName.h"
#include "zavcore/state_chart/IStateChart.h"

#include <stdexcept>

namespace Zavrinto::Core {

/// A chart is described wrongly, or used in a way that it cannot follow.
struct StateChartException : std::logic_error {
    using std::logic_error::logic_error;
};

/// Makes charts and their events.
struct StateChartFactory {
    /// Calls `editDelegate` at once. Throws StateChartException when the description has an error.
    static StateChartPtr Create(std::string name, const StateChartEditDelegate& editDelegate);

    /// A chart that a method describes, named after the class.
    template <class T>
    static StateChartPtr Create(T* owner, void (T::*describe)(IStateChartEditor&))
    {
        return Create(Engine::ShortTypeName(typeid(T)), [&](IStateChartEditor& editor) { (owner->*describe)(editor); });
    }

    /// A name such as "_dispose" becomes "Dispose".
    static StateChartEvent CreateEvent(std::string name,
                                       const std::string& callerFilePath = std::source_location::current().file_name());
    static StateChartEvent CreateEvent();
};

} // namespace Zavrinto::Core
