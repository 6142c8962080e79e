/*
 * Fills in a layer's fixed description and refuses values that a UI layer can't have.
 */
#include "zavcore/ui/UiLayerDefinition.h"

#include "engine/ui/Canvas.h"

#include <stdexcept>

namespace Zavrinto::Core {

// Wraps the number in a function that returns it, so both ways of defining a layer share the
// checks below.
UiLayerDefinition::UiLayerDefinition(std::string name, int ordinal, glm::vec2 referenceResolution,
                                     float matchWidthOrHeight, Engine::RenderMode renderMode,
                                     Engine::ScreenMatchMode screenMatchMode)
    : UiLayerDefinition(
          std::move(name), ordinal, referenceResolution, [matchWidthOrHeight] { return matchWidthOrHeight; },
          renderMode, screenMatchMode)
{}

// The function is only stored here, and runs again on each MatchWidthOrHeight call. An empty one
// is accepted here and throws at that call.
UiLayerDefinition::UiLayerDefinition(std::string name, int ordinal, glm::vec2 referenceResolution,
                                     std::function<float()> matchWidthOrHeight, Engine::RenderMode renderMode,
                                     Engine::ScreenMatchMode screenMatchMode)
    : Name(std::move(name)),
      Ordinal(ordinal),
      ReferenceResolution(referenceResolution),
      RenderMode(renderMode),
      ScreenMatchMode(screenMatchMode),
      _matchWidthOrHeight(std::move(matchWidthOrHeight))
{
    if (renderMode == Engine::RenderMode::WorldSpace)
        throw std::invalid_argument("RenderMode.WorldSpace is not allowed for UiLayer");
    // Ordinal 0 passes, -1 throws.
    if (ordinal < 0)
        throw std::invalid_argument("Ordinals smaller than zero are not allowed");
}

} // namespace Zavrinto::Core
