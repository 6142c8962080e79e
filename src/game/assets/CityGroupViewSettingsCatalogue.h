#pragma once

#include "engine/assets/Assets.h"
#include "engine/container/Lifecycle.h"
#include "engine/core/OrderedMap.h"

enum QuarterCategoryEnumDTO : int;

namespace Zavrinto::Game {

enum class QuarterSize : int;

struct CityEntityBackgroundTemplateReference {
    QuarterSize Size{};
    QuarterCategoryEnumDTO Category{};
    int PrestigeLevel = 0;
    Engine::AssetReference Template;
};

/// Where the city groups' layouts are, and the backgrounds that can surround a group in the quarter scene.
/// An asset, which content registers at Address, so it outlives the contexts that initialise and dispose it.
class CityGroupViewSettingsCatalogue final : public Engine::IInitializable, public Engine::IDisposable {
public:
    static constexpr char Address[] = "Catalogues/CityGroupViewSettings";

    void Initialize() override;
    void Dispose() override;

    /// The same id always gets the same background. A size, category or level without any borrows from one that the
    /// id picks. Null only when there are no backgrounds at all.
    const Engine::AssetReference* GetBackgroundTemplateReference(std::string_view definitionId, QuarterSize size,
                                                                 QuarterCategoryEnumDTO category,
                                                                 int prestigeLevel) const;

    /// The same on every machine and in every run, unlike std::hash.
    static std::int32_t HashOf(std::string_view definitionId);

    Engine::AssetReference CityGroupViewConfigurations{"World/CityGroupViewConfigurations"};
    std::vector<CityEntityBackgroundTemplateReference> templateReferences;

private:
    using ByLevel = Engine::OrderedMap<int, std::vector<Engine::AssetReference>>;
    using ByCategory = Engine::OrderedMap<QuarterCategoryEnumDTO, ByLevel>;

    Engine::OrderedMap<QuarterSize, ByCategory> _categorizedReferences;
};

} // namespace Zavrinto::Game
