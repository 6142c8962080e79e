#pragma once

#include "game/features/city/view/BaseCityGroupPresenter.h"
#include "game/features/property/view/IPropertyViewDataProvider.h"
#include "game/features/property/view/PropertyView.h"
#include "game/world/layout/CityGroupViewConfiguration.h"
#include <span>

namespace Zavrinto::Game {

class DecorationViewFactory;
class StructureViewFactory;

/// The steps that fill a PropertyView. Each adds only what is missing, and does nothing for a property that the player
/// doesn't own.
class BasePropertyPresenter : public BaseCityGroupPresenter, public IPropertyViewDataProvider {
public:
    void RefreshStructures(PropertyView& view, const CityGroupViewConfiguration& viewConfiguration);
    void RefreshDecorations(PropertyView& view, CityGroupMode mode);

protected:
    virtual std::span<const DecorationEntry> GetDecorations(const PropertyDefinition& property) const = 0;
    /// From the property's corner.
    virtual Engine::Vector3 GetDecorationPosition(const DecorationEntry& entry,
                                                  const PropertyDefinition& property) const = 0;

private:
    Engine::Inject<StructureViewFactory> _structureViewFactory;
    Engine::Inject<DecorationViewFactory> _decorationViewFactory;
};

} // namespace Zavrinto::Game
