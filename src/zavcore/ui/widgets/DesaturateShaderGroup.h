#pragma once

#include "engine/scene/Component.h"

#include <memory>

namespace Engine {
class Image;
class Material;
} // namespace Engine

namespace Zavrinto::Core {

/// Greys out or brightens a group of graphics through one material of its own. Texts are left alone, and so is
/// whatever belongs to a group further down. The graphics are gathered once, in Awake.
class DesaturateShaderGroup final : public Engine::Component {
public:
    /// What is copied for the group; the engine's desaturation material when there is none.
    std::shared_ptr<Engine::Material> desaturationMaterial;
    bool includeChildren = false;
    bool activateDesaturation = false;
    bool activateHighlighting = false;
    bool activateAlphaClipping = false;
    float highlightLevel = 0.3f;
    float defaultDesaturationLevel = 1;

    void Desaturate(bool on);
    void Highlight(bool on);
    /// A level is clamped to 0..1.
    void Highlight(bool on, float level);
    void HighlightLevel(float level);

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override { _runtimeMaterialInstance = nullptr; }

private:
    void AssignMaterial(Engine::SceneObject& object) const;
    void ApplyProperties() const;

    Engine::Handle<Engine::Image> _shaderGroupImage;
    std::shared_ptr<Engine::Material> _runtimeMaterialInstance;
};

} // namespace Zavrinto::Core
