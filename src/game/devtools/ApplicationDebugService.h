#pragma once

#include <optional>
#include <string>

namespace Zavrinto::Game {

/// A developer's settings, kept in the stored preferences until they are deleted.
class ApplicationDebugService {
public:
    static constexpr char SsoDisabledKey[] = "SsoDisabledKey";
    static constexpr char SavedServerURLKey[] = "SavedServerURLKey";

    /// Stored as 1 or 0; anything else reads as false.
    bool IsSsoDisabled() const;
    void SetIsSsoDisabled(bool disabled);
    /// Empty when none is remembered.
    std::optional<std::string> SavedServerURL() const;
    /// Empty forgets it.
    void SetSavedServerURL(const std::optional<std::string>& url);
};

} // namespace Zavrinto::Game
