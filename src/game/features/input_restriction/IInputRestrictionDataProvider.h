#pragma once

#include "engine/core/Handle.h"

#include <string>
#include <vector>

namespace Engine {
class SceneObject;
}

namespace Zavrinto::Game {

/// Whether input is blocked, and which objects may be touched all the same.
class IInputRestrictionDataProvider {
public:
    virtual ~IInputRestrictionDataProvider() = default;

    virtual bool IsInputBlocked() const = 0;
    virtual void SetIsInputBlocked(bool blocked) = 0;
    /// True also for null and for the debug overlay. A whitelisted parent does not admit its children.
    virtual bool IsElementInteractable(Engine::SceneObject* element) const = 0;
    /// Without an element, the path stands for whatever answers to it later.
    virtual void AddWhitelistElement(Engine::SceneObject* element, const std::string& path) = 0;
    virtual void RemoveWhitelistElement(Engine::SceneObject* element, const std::string& path) = 0;
    virtual void ClearElementWhitelist() = 0;
    virtual std::vector<Engine::Handle<Engine::SceneObject>> GetWhiteList() const = 0;
};

} // namespace Zavrinto::Game
