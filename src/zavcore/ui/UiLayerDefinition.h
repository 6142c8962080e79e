#pragma once

#include <functional>
#include <glm/vec2.hpp>
#include <string>
#include <vector>

namespace Engine {
enum class RenderMode;
enum class ScreenMatchMode;
} // namespace Engine

namespace Zavrinto::Core {

/// Names a layer and describes its canvas. Definitions are compared by identity, and outlive the UI service.
class UiLayerDefinition {
public:
    /// Throws for world-space rendering and for a negative ordinal.
    UiLayerDefinition(std::string name, int ordinal, glm::vec2 referenceResolution, float matchWidthOrHeight,
                      Engine::RenderMode renderMode, Engine::ScreenMatchMode screenMatchMode);
    /// For a layer that is defined before the screen's size is known.
    UiLayerDefinition(std::string name, int ordinal, glm::vec2 referenceResolution,
                      std::function<float()> matchWidthOrHeight, Engine::RenderMode renderMode,
                      Engine::ScreenMatchMode screenMatchMode);
    UiLayerDefinition(const UiLayerDefinition&) = delete;

    /// From matching the width (0) to matching the height (1).
    float MatchWidthOrHeight() const { return _matchWidthOrHeight(); }

    bool operator==(const UiLayerDefinition& other) const { return this == &other; }

    const std::string Name;
    /// 0 is the front-most layer.
    const int Ordinal;
    const glm::vec2 ReferenceResolution;
    const Engine::RenderMode RenderMode;
    const Engine::ScreenMatchMode ScreenMatchMode;

private:
    std::function<float()> _matchWidthOrHeight;
};

using UiLayerDefinitions = std::vector<const UiLayerDefinition*>;

} // namespace Zavrinto::Core
