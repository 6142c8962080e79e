#pragma once

#include "engine/animation/AnimatorState.h"
#include "engine/render/MeshRenderer.h"

namespace Zavrinto::Modules {

/// Names a variant by its address alone, so content keeps each one for the whole run.
struct MeshVariantKey {};

/// Swaps a renderer's mesh among several.
class MeshVariantComponent final : public Engine::Component {
public:
    struct MeshVariant {
        const MeshVariantKey* Key = nullptr;
        Engine::MeshPtr Mesh;
    };

    Engine::Handle<Engine::MeshRenderer> targetRenderer;
    std::vector<MeshVariant> meshVariants;

    /// The last variant with this key; without one, nothing changes.
    void ActivateMesh(const MeshVariantKey& key);
};

/// Swaps the mesh when its state is entered and left. The animator's object must have a MeshVariantComponent.
class MeshVariantStateBehaviour final : public Engine::AnimatorStateBehaviour {
public:
    const MeshVariantKey* onEnterKey = nullptr;
    const MeshVariantKey* onExitKey = nullptr;

    void OnStateEnter(Engine::Animator& animator) override { Activate(animator, onEnterKey); }
    void OnStateExit(Engine::Animator& animator) override { Activate(animator, onExitKey); }

private:
    static void Activate(const Engine::Animator& animator, const MeshVariantKey* key);
};

} // namespace Zavrinto::Modules
