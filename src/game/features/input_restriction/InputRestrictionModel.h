#pragma once

#include "game/features/input_restriction/IInputRestrictionDataProvider.h"

#include <set>

namespace Zavrinto::Game {

/// The blocked state and the whitelist. The main context owns it.
class InputRestrictionModel final : public IInputRestrictionDataProvider {
public:
    /// Whatever is under a root object of this name stays interactable.
    static constexpr char DebugUI[] = "DebugUI";

    bool IsInputBlocked() const override { return _isInputBlocked; }
    void SetIsInputBlocked(bool blocked) override { _isInputBlocked = blocked; }
    bool IsElementInteractable(Engine::SceneObject* element) const override;
    void AddWhitelistElement(Engine::SceneObject* element, const std::string& path) override;
    void RemoveWhitelistElement(Engine::SceneObject* element, const std::string& path) override;
    void ClearElementWhitelist() override;
    std::vector<Engine::Handle<Engine::SceneObject>> GetWhiteList() const override { return _whitelistedElements; }

    /// The paths stay pending, so each keeps admitting whatever answers to it.
    void UpdateCache();

private:
    bool IsWhitelisted(const Engine::SceneObject& element) const;
    void Admit(Engine::SceneObject& element);

    bool _isInputBlocked = false;
    std::vector<Engine::Handle<Engine::SceneObject>> _whitelistedElements;
    std::set<std::string> _pendingWhitelistPaths;
};

} // namespace Zavrinto::Game
