/*
 * Hands out one cached material for each of four looks. Each getter passes its own slot and levels
 * to Provide, which fills the slot on the first call and returns the same instance afterwards.
 * Levels or a source changed later therefore do not reach a material already made.
 */
#include "game/ui/widgets/DesaturateShaderGroupMaterialSourceAndSettings.h"

#include "engine/ui/UiMaterials.h"

namespace Zavrinto::Game {

using namespace Engine;

const MaterialPtr& DesaturateShaderGroupMaterialSourceAndSettings::RegularMaterialInstance()
{
    // Both levels are written as 0, so that whatever the source holds for them does not carry
    // over.
    return Provide(_regular, 0.0f, 0.0f);
}

const MaterialPtr& DesaturateShaderGroupMaterialSourceAndSettings::DesaturatedMaterialInstance()
{
    return Provide(_desaturated, defaultDesaturationLevel, std::nullopt);
}

const MaterialPtr& DesaturateShaderGroupMaterialSourceAndSettings::HighlightedMaterialInstance()
{
    return Provide(_highlighted, std::nullopt, highlightLevel);
}

const MaterialPtr& DesaturateShaderGroupMaterialSourceAndSettings::HighlightedAndDesaturatedMaterialInstance()
{
    return Provide(_highlightedAndDesaturated, defaultDesaturationLevel, highlightLevel);
}

const MaterialPtr& DesaturateShaderGroupMaterialSourceAndSettings::Provide(MaterialPtr& instance,
                                                                           std::optional<float> desaturation,
                                                                           std::optional<float> highlight) const
{
    if (instance)
        return instance;
    instance = desaturationMaterial ? desaturationMaterial->Clone() : UiMaterials::Desaturation();
    if (desaturation)
        instance->SetFloat(DesaturateProperty, *desaturation);
    if (highlight)
        instance->SetFloat(HighlightProperty, *highlight);
    return instance;
}

} // namespace Zavrinto::Game
