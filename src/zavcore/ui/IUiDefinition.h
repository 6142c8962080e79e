#pragma once

#include <string>
#include <vector>

namespace Zavrinto::Core {

/// What opening a view does while it is shown already.
enum class OpenBehaviour {
    Modal = 0,  ///< one presenter; the latest data wins
    Queued = 1, ///< one presenter, which shows the data of successive opens one after another
    Stacked = 2 ///< a copy of the presenter for every open, destroyed when it closes
};

/// Names a view. Definitions are compared by identity, so each view has one, which outlives the UI service.
class IUiDefinition {
public:
    IUiDefinition() = default;
    IUiDefinition(const IUiDefinition&) = delete;
    virtual ~IUiDefinition() = default;

    virtual OpenBehaviour GetOpenBehaviour() const = 0;
    /// For log messages.
    virtual std::string ToString() const = 0;

    friend bool operator==(const IUiDefinition& left, const IUiDefinition& right) { return &left == &right; }
};

using UiDefinitions = std::vector<const IUiDefinition*>;

} // namespace Zavrinto::Core
