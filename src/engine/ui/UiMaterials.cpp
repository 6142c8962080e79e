/*
 * Picks a material by name for three interface effects and keeps no reference to the result.
 */
#include "engine/ui/UiMaterials.h"

#include "engine/render/Material.h"

namespace Engine::UiMaterials {

MaterialPtr Desaturation()
{
    return Material::Create("Ui");
}

MaterialPtr Dissolve()
{
    return Material::Create("UiDissolve");
}

MaterialPtr Vignette()
{
    return Material::Create("UiVignette");
}

} // namespace Engine::UiMaterials
