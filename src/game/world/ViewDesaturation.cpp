/*
 * Swaps the materials of renderers for cloned ones and drives a desaturation strength on the
 * clones, which leaves the originals untouched. Two maps mirror each other: one finds the clone
 * for an original, the other leads back. SetDesaturationMaterial has to put clones on an object
 * before a transition can show on it, and SetOriginalMaterial takes them off again. Strength is
 * set on all clones at once, so objects handled by one instance fade together.
 */
#include "game/world/ViewDesaturation.h"

#include "engine/animation/Tweens.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/integration/logger/LoggerGame.h"
#include "zavcore/logger/CoreLogger.h"

namespace Zavrinto::Game {

using namespace Engine;

namespace {

// The keyword and the strength belong together, as IsDesaturated tests both.
void Desaturate(Material& material, float strength)
{
    material.SetFloat(ViewDesaturation::ShaderDesaturationStrength, strength);
    material.EnableKeyword(ViewDesaturation::ShaderKeywordDesaturate);
}

} // namespace

bool ViewDesaturation::IsDesaturated(const Material& material)
{
    // Only full strength counts: a copy halfway through a fade, at 0.5, is not yet desaturated.
    return material.IsKeywordEnabled(ShaderKeywordDesaturate) &&
           Approximately(material.GetFloat(ShaderDesaturationStrength), MaxDesaturationStrength);
}

void ViewDesaturation::SetInstantSaturation(const SceneObject& object, bool saturated)
{
    if (saturated) {
        SetOriginalMaterial(object);
        return;
    }
    SetDesaturationMaterial(object);
    // This reaches copies on other objects too, and cuts short what a running fade has shown so
    // far.
    DesaturateAllCopies();
}

void ViewDesaturation::SetOriginalMaterial(const SceneObject& object) const
{
    for (MeshRenderer* renderer : object.GetComponentsInChildren<MeshRenderer>()) {
        // Taken by reference, so that the assignment below changes the renderer's own slot.
        for (MaterialPtr& material : renderer->sharedMaterials) {
            const auto found = _originalMaterialByClonedMaterial.find(material);
            // Materials that are not copies, empty slots included, stay as they are.
            if (found != _originalMaterialByClonedMaterial.end())
                material = found->second;
        }
    }
}

void ViewDesaturation::SetDesaturationMaterial(const SceneObject& object)
{
    for (MeshRenderer* renderer : object.GetComponentsInChildren<MeshRenderer>()) {
        for (MaterialPtr& material : renderer->sharedMaterials) {
            // Skipping known copies makes repeated calls harmless; otherwise a copy would be
            // cloned as if it were an original.
            if (material && !_originalMaterialByClonedMaterial.contains(material))
                material = CopyOf(material);
        }
    }
}

void ViewDesaturation::StartDesaturationTransition(bool shouldBeDesaturated, bool instant)
{
    if (instant && shouldBeDesaturated) {
        DesaturateAllCopies();
        return;
    }
    if (instant) {
        Core::CoreLogger::Error(LoggerGame::Game_Error,
                                "Instant saturation not supported, please use SetOriginalMaterial() for each game "
                                "object you want to saturate");
        return;
    }

    // Fading to grey starts from the strength the last fade step reached, so a reversal at 0.4
    // goes on from 0.4. Fading back starts from full strength.
    const float start = shouldBeDesaturated ? _currentDesaturation : MaxDesaturationStrength;
    const float end = shouldBeDesaturated ? MaxDesaturationStrength : 0;
    for (const auto& [copy, original] : _originalMaterialByClonedMaterial) {
        // The fade steps set only the strength, so a copy that may still lack the keyword gets it
        // here.
        if (IsDesaturated(*copy) != shouldBeDesaturated)
            Desaturate(*copy, start);
    }
    Tweens::Value(start, end, SaturateDuration, {this, &ViewDesaturation::OnTransitionStep})
        .OnComplete({this, &ViewDesaturation::OnFinishSaturation});
}

void ViewDesaturation::SetDesaturationStrength(float strength)
{
    for (const auto& [copy, original] : _originalMaterialByClonedMaterial)
        copy->SetFloat(ShaderDesaturationStrength, strength);
}

void ViewDesaturation::Release()
{
    // Both maps go together. Afterwards SetOriginalMaterial can't recognise a copy still on a
    // renderer, so originals have to be put back first.
    _clonedMaterialByOriginalMaterial.clear();
    _originalMaterialByClonedMaterial.clear();
}

MaterialPtr ViewDesaturation::CopyOf(const MaterialPtr& original)
{
    // For a new original this makes an empty slot, which is filled through the reference; later
    // calls return the same copy.
    MaterialPtr& copy = _clonedMaterialByOriginalMaterial[original];
    if (!copy) {
        copy = original->Clone();
        _originalMaterialByClonedMaterial.emplace(copy, original);
    }
    return copy;
}

void ViewDesaturation::DesaturateAllCopies()
{
    for (const auto& [copy, original] : _originalMaterialByClonedMaterial)
        Desaturate(*copy, MaxDesaturationStrength);
}

void ViewDesaturation::OnTransitionStep(float strength)
{
    _currentDesaturation = strength;
    SetDesaturationStrength(strength);
}

} // namespace Zavrinto::Game
