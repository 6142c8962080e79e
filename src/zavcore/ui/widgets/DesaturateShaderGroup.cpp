#include "zavcore/ui/widgets/DesaturateShaderGroup.h"

#include "engine/math/Numbers.h"
#include "engine/render/Material.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiMaterials.h"

namespace Zavrinto::Core {

using namespace Engine;

namespace {

constexpr PropertyId DesaturateProperty = "_Desaturate";
constexpr PropertyId HighlightProperty = "_Highlight";
constexpr PropertyId AlphaClipProperty = "_UseUIAlphaClip";
constexpr char AlphaClipKeyword[] = "ENGINE_UI_ALPHACLIP";

} // namespace

void DesaturateShaderGroup::Desaturate(bool on)
{
    activateDesaturation = on;
    ApplyProperties();
}

void DesaturateShaderGroup::Highlight(bool on)
{
    activateHighlighting = on;
    ApplyProperties();
}

void DesaturateShaderGroup::Highlight(bool on, float level)
{
    activateHighlighting = on;
    HighlightLevel(level);
}

void DesaturateShaderGroup::HighlightLevel(float level)
{
    highlightLevel = Clamp01(level);
    ApplyProperties();
}

void DesaturateShaderGroup::Awake()
{
    _runtimeMaterialInstance = desaturationMaterial ? desaturationMaterial->Clone() : UiMaterials::Desaturation();
    AssignMaterial(Object());
    ApplyProperties();
}

void DesaturateShaderGroup::Start()
{
    _shaderGroupImage = Object().GetComponent<Image>();
}

void DesaturateShaderGroup::OnEnable()
{
    if (_shaderGroupImage && _shaderGroupImage->GetMaterial())
        _runtimeMaterialInstance = _shaderGroupImage->GetMaterial();
    ApplyProperties();
}

void DesaturateShaderGroup::AssignMaterial(SceneObject& object) const
{
    auto* graphic = object.GetComponent<Graphic>();
    if (graphic && !dynamic_cast<Text*>(graphic))
        graphic->SetMaterial(_runtimeMaterialInstance);
    if (!includeChildren)
        return;

    for (SceneObject* child : object.Children()) {
        if (!child->GetComponent<DesaturateShaderGroup>())
            AssignMaterial(*child);
    }
}

void DesaturateShaderGroup::ApplyProperties() const
{
    if (!_runtimeMaterialInstance)
        return;

    Material& material = *_runtimeMaterialInstance;
    material.SetFloat(DesaturateProperty, activateDesaturation ? defaultDesaturationLevel : 0);
    material.SetFloat(HighlightProperty, activateHighlighting ? highlightLevel : 0);
    material.SetFloat(AlphaClipProperty, activateAlphaClipping ? 1 : 0);
    material.SetKeyword(AlphaClipKeyword, activateAlphaClipping);
}

} // namespace Zavrinto::Core
