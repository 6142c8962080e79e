#pragma once

#include <string>

namespace Engine {
class SceneObject;
}

namespace Zavrinto::Game {

/// Limits the player's touches to what a tutorial points at.
class IInputRestrictionService {
public:
    virtual ~IInputRestrictionService() = default;

    /// For an object that is not in the scene yet, pass null and its path.
    virtual void AddElementToWhitelist(Engine::SceneObject* element, const std::string& path) = 0;
    virtual void RemoveElementFromWhitelist(Engine::SceneObject* element, const std::string& path) = 0;
    virtual void ClearElementWhitelist() = 0;
    /// Blocks the UI and the camera, and empties the whitelist.
    virtual void RestrictAll() = 0;
    /// Leaves the whitelist as it is.
    virtual void SetInputEnabled(bool enabled, bool affectCameraInput) = 0;
    /// Admits the active objects that now answer to whitelisted paths.
    virtual void UpdateCache() = 0;
};

} // namespace Zavrinto::Game
