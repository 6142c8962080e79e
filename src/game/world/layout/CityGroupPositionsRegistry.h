#pragma once

#include "game/world/layout/CityGroupPlaceholders.h"
#include "game/world/layout/QuarterStreetBlockView.h"

namespace Zavrinto::Game {

class CrashReportHandler;

/// Finds a quarter's or property's place and layout on the city map. Part of the city scene.
/// For one that is not on the map, positions are the origin and everything else is null.
class CityGroupPositionsRegistry final : public Engine::Component {
public:
    std::vector<Engine::Handle<QuarterPlaceholder>> quarterPlaceholders;
    std::vector<Engine::Handle<PropertyPlaceholder>> propertyPlaceholders;
    Engine::Handle<QuarterStreetBlockView> streetBlockView;

    const std::vector<Engine::Handle<QuarterPlaceholder>>& QuarterPlaceholders() const { return quarterPlaceholders; }
    const std::vector<Engine::Handle<PropertyPlaceholder>>& PropertyPlaceholders() const
    {
        return propertyPlaceholders;
    }

    Engine::Vector3 GetQuarterPosition(const QuarterDefinition& quarter) const;
    Engine::Vector3 GetPropertyPosition(const PropertyDefinition& property) const;
    const CityGroupViewConfiguration* GetQuarterViewConfig(const QuarterDefinition& quarter) const;
    const CityGroupViewConfiguration* GetPropertyViewConfig(const PropertyDefinition& property) const;
    Engine::SceneObject* GetQuarterTerrainObject(const QuarterDefinition& quarter) const;
    const StreetBlock* GetStreetBlock(const QuarterDefinition& quarter) const;

private:
    const QuarterPlaceholder* Find(const QuarterDefinition& quarter) const;
    const PropertyPlaceholder* Find(const PropertyDefinition& property) const;
    void Report(const QuarterDefinition& quarter, std::string_view problem) const;

    Engine::Inject<CrashReportHandler> _crashReportHandler;
};

} // namespace Zavrinto::Game
