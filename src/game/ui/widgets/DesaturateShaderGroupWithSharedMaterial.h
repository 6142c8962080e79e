#pragma once

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

#include <memory>

namespace Engine {
class Material;
}

namespace Zavrinto::Game {

class DesaturateShaderGroupMaterialSourceAndSettings;

enum class DesaturateGroupStates { Normal, Desaturated, Highlighted, DesaturatedAndHighlighted };

/// Greys out or brightens a group of graphics with a material that it shares with other groups. Labels are left
/// alone, and so is whatever belongs to a group further down.
class DesaturateShaderGroupWithSharedMaterial final : public Engine::Component {
public:
    bool includeChildren = false;

    void SetMaterialInstanceAndSettings(DesaturateShaderGroupMaterialSourceAndSettings& source);
    DesaturateGroupStates State() const { return _groupState; }
    /// Before there is a source it logs an error, and keeps the state for later.
    void SetState(DesaturateGroupStates newState);

protected:
    void OnEnable() override { ApplyState(); }

private:
    void ApplyState();
    const std::shared_ptr<Engine::Material>& MaterialForState() const;
    void AssignMaterial(Engine::SceneObject& object, const std::shared_ptr<Engine::Material>& material) const;

    Engine::Handle<DesaturateShaderGroupMaterialSourceAndSettings> _source;
    DesaturateGroupStates _groupState = DesaturateGroupStates::Normal;
    bool _isFirstInit = true;
};

} // namespace Zavrinto::Game
