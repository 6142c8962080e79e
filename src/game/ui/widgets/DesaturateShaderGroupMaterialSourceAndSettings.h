#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace Zavrinto::Game {

/// The four materials that the groups of one list share, each made when it is first asked for.
class DesaturateShaderGroupMaterialSourceAndSettings final : public Engine::Component {
public:
    static constexpr Engine::PropertyId DesaturateProperty = "_Desaturate";
    static constexpr Engine::PropertyId HighlightProperty = "_Highlight";

    float highlightLevel = 0.3f;
    float defaultDesaturationLevel = 1;
    /// What is copied; the engine's desaturation material when there is none.
    Engine::MaterialPtr desaturationMaterial;

    const Engine::MaterialPtr& RegularMaterialInstance();
    const Engine::MaterialPtr& DesaturatedMaterialInstance();
    const Engine::MaterialPtr& HighlightedMaterialInstance();
    const Engine::MaterialPtr& HighlightedAndDesaturatedMaterialInstance();

private:
    /// An absent level stays as it is in the source.
    const Engine::MaterialPtr& Provide(Engine::MaterialPtr& instance, std::optional<float> desaturation,
                                       std::optional<float> highlight) const;

    Engine::MaterialPtr _regular;
    Engine::MaterialPtr _desaturated;
    Engine::MaterialPtr _highlighted;
    Engine::MaterialPtr _highlightedAndDesaturated;
};

} // namespace Zavrinto::Game
