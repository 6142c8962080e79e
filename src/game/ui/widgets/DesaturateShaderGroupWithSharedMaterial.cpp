/*
 * Puts one shared material on the graphics of an object, chosen by the group's state. The source
 * of the materials and the state may come in either order: a state set without a source logs an
 * error but is kept, and is applied once the source arrives. With includeChildren the material
 * also goes down the tree.
 */
#include "game/ui/widgets/DesaturateShaderGroupWithSharedMaterial.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/ui/widgets/DesaturateShaderGroupMaterialSourceAndSettings.h"

namespace Zavrinto::Game {

using namespace Engine;

void DesaturateShaderGroupWithSharedMaterial::SetMaterialInstanceAndSettings(
    DesaturateShaderGroupMaterialSourceAndSettings& source)
{
    _source = &source;
    ApplyState();
}

void DesaturateShaderGroupWithSharedMaterial::SetState(DesaturateGroupStates newState)
{
    // Repeating a state costs no walk through the tree, except while _isFirstInit still holds,
    // when even an equal state has to be applied.
    if (newState == _groupState && !_isFirstInit)
        return;
    _isFirstInit = false;
    _groupState = newState;
    if (!_source) {
        Log::Error("No DesaturateShaderGroupMaterialSourceAndSettings was set for DesaturateGroup! Please call "
                   "SetMaterialInstanceAndSettings() first",
                   this);
        return;
    }
    ApplyState();
}

void DesaturateShaderGroupWithSharedMaterial::ApplyState()
{
    if (_source)
        AssignMaterial(Object(), MaterialForState());
}

const MaterialPtr& DesaturateShaderGroupWithSharedMaterial::MaterialForState() const
{
    switch (_groupState) {
    case DesaturateGroupStates::Desaturated: return _source->DesaturatedMaterialInstance();
    case DesaturateGroupStates::Highlighted: return _source->HighlightedMaterialInstance();
    case DesaturateGroupStates::DesaturatedAndHighlighted: return _source->HighlightedAndDesaturatedMaterialInstance();
    case DesaturateGroupStates::Normal: break;
    }
    return _source->RegularMaterialInstance();
}

void DesaturateShaderGroupWithSharedMaterial::AssignMaterial(SceneObject& object, const MaterialPtr& material) const
{
    auto* graphic = object.GetComponent<Graphic>();
    // Labels keep their own material, but their children are still visited.
    if (graphic && !dynamic_cast<Text*>(graphic))
        graphic->SetMaterial(material);
    if (!includeChildren)
        return;
    for (SceneObject* child : object.Children()) {
        // A child with its own group is left to that group, together with everything below it.
        if (!child->GetComponent<DesaturateShaderGroupWithSharedMaterial>())
            AssignMaterial(*child, material);
    }
}

} // namespace Zavrinto::Game
