#pragma once

namespace Zavrinto::Game {

/// A component that builds texts in code, and is told to do so again when the language changes, active or not.
class ILocalizedElement {
public:
    virtual ~ILocalizedElement() = default;
    virtual void UpdateLocalization() = 0;
};

} // namespace Zavrinto::Game
