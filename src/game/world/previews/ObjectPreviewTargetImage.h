/*
 * Declares the UI side of previews: a component that borrows a stage, and a version of it for
 * quarters. The base class decides when to borrow, refresh and give back, while two virtual
 * methods let the quarter version choose which stage to ask for and how to dress it.
 */
#pragma once

#include "engine/ui/RawImage.h"
#include "game/design/DesignFwd.h"
#include "game/world/previews/DelayedImageFadeIn.h"
#include "game/world/previews/ObjectPreviewRenderer.h"

#include <array>

namespace Zavrinto::Game {

class ObjectPreviewRendererService;

/// Shows a stage's live picture. It borrows the stage at the end of the frame in which it becomes active, and gives
/// it back when it is switched off.
class ObjectPreviewTargetImage : public Engine::Component {
public:
    Engine::Template rendererTemplate;
    Engine::Handle<Engine::RawImage> imageTarget;
    // An x of 0 or less leaves the size to the stage.
    Engine::Vector2 resolutionOverride{0, 0};
    Engine::Handle<DelayedImageFadeIn> loadingIndicator;
    Engine::Handle<DelayedImageFadeIn> image;

    /// Null until a stage could be had.
    ObjectPreviewRenderer* GetRendererInstance();
    // `pool` only decides whether a quarter graphic is kept or destroyed; the stage becomes idle
    // either way.
    void ReleaseRendererInstance(bool pool);
    void ResetData();

protected:
    // May answer null, and is then asked again at the next GetRendererInstance.
    virtual ObjectPreviewRenderer* AcquireRenderer();
    // Runs at every GetRendererInstance that has a stage, so it must bear repeating.
    virtual void SetupRendererInstance(ObjectPreviewRenderer& /*renderer*/) {}

    void ShowParts(bool loading, bool picture);

    Engine::Inject<ObjectPreviewRendererService> _objectPreviewRendererService;

private:
    void OnEnable() override;
    void OnDisable() override { ReleaseRendererInstance(true); }
    Engine::Routine SetUpAtEndOfFrame();

    Engine::Handle<ObjectPreviewRenderer> _rendererInstance;
    // True from OnEnable until the end of that frame.
    bool _setUpPending = false;
};

// The values serve as array indices, so their order must match groundEnabledStates and the list of
// materials.
enum class QuarterPreviewState { Built, Unlocked, Locked };

class QuarterPreviewTargetImage final : public ObjectPreviewTargetImage {
public:
    /// By QuarterPreviewState.
    std::array<bool, 3> groundEnabledStates{true, true, false};
    // With 0 or less the stage keeps its default factor.
    float groundScaleOverride = 0;
    Engine::MaterialPtr builtMaterial;
    Engine::MaterialPtr unlockedMaterial;
    Engine::MaterialPtr lockedMaterial;

    void InitializeWithQuarterData(const QuarterDefinition& quarter, int level, QuarterPreviewState state);
    void SetFadeInEnabled(bool enabled);
    void SetQuarterGroundVisibility(bool visible);
    void SetQuarterGroundScale(float factor);

private:
    ObjectPreviewRenderer* AcquireRenderer() override;
    void SetupRendererInstance(ObjectPreviewRenderer& renderer) override;

    // Not owned. It is read again whenever a stage is borrowed, so the definition must outlive its
    // use here.
    const QuarterDefinition* _quarterDefinition = nullptr;
    int _quarterLevel = 0;
    QuarterPreviewState _quarterPreviewState = QuarterPreviewState::Built;
};

} // namespace Zavrinto::Game
