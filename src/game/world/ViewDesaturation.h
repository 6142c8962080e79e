#pragma once

#include "engine/core/Owner.h"
#include "engine/render/RenderTypes.h"
#include <map>
#include <string_view>

namespace Engine {
class SceneObject;
}

namespace Zavrinto::Game {

/// Greys out objects by giving their active mesh renderers copies of their materials, one copy for each source.
/// It owns the copies.
class ViewDesaturation : public Engine::Owner {
public:
    static constexpr std::string_view ShaderKeywordDesaturate = "Desaturate";
    static constexpr const char* ShaderDesaturationStrength = "_DesaturateStrength";
    static constexpr float SaturateDuration = 1;
    static constexpr float MaxDesaturationStrength = 1;

    static bool IsDesaturated(const Engine::Material& material);

    float CurrentDesaturation() const { return _currentDesaturation; }
    void SetInstantSaturation(const Engine::SceneObject& object, bool saturated);
    void SetOriginalMaterial(const Engine::SceneObject& object) const;
    void SetDesaturationMaterial(const Engine::SceneObject& object);
    /// Fades every copy. There is no instant way back to colour but SetOriginalMaterial.
    void StartDesaturationTransition(bool shouldBeDesaturated, bool instant);
    void SetDesaturationStrength(float strength);
    /// Lets go of the copies.
    void Release();

protected:
    virtual void OnFinishSaturation() {}

private:
    Engine::MaterialPtr CopyOf(const Engine::MaterialPtr& original);
    void DesaturateAllCopies();
    void OnTransitionStep(float strength);

    std::map<Engine::MaterialPtr, Engine::MaterialPtr> _clonedMaterialByOriginalMaterial;
    std::map<Engine::MaterialPtr, Engine::MaterialPtr> _originalMaterialByClonedMaterial;
    float _currentDesaturation = 0;
};

} // namespace Zavrinto::Game
