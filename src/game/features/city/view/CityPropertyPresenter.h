/*
 * Declares the presenter whose build, update and unlock handlers all lead to RefreshProperty,
 * which draws a single property. InitPresenter has to come first, as it makes the first pass and
 * subscribes the handlers. The position and slot queries read only the layout registry, so they
 * also answer for a property that has no view yet.
 */
#pragma once

#include "game/features/city/view/CityInteractionMessages.h"
#include "game/features/property/PropertyMessages.h"
#include "game/features/property/view/BasePropertyPresenter.h"
#include "game/world/layout/CityGroupPlaceholders.h"

namespace Zavrinto::Core {
class IUiService;
}

namespace Zavrinto::Game {

class CityGroupPositionsRegistry;
class PropertyViewFactory;

/// Draws the unlocked properties of the city map, as children of its own object, and offers those for sale.
class CityPropertyPresenter final : public BasePropertyPresenter {
public:
    /// Once, after the view factories are initialised. From then on it follows the model.
    void InitPresenter();
    void RefreshProperties();
    // Can be repeated at will for the same property, since the view is reused from the cache.
    void RefreshProperty(const PropertyDefinition& definition);
    // The graphic arrives through a callback, and the view must still be without a value object at
    // that moment to receive it.
    void CreatePropertyGraphicForView(PropertyView& view, const Engine::AssetReference& reference);
    Engine::Vector3 GetBuildButtonOffset(const PropertyDefinition& property, BuildingSlotEnum slot) const;
    const std::vector<Engine::Handle<PropertyPlaceholder>>& GetPropertyPlaceholders() const;

    Engine::Vector3 GetPropertyCenterPosition(const PropertyDefinition& property) const override;
    bool HasStructureSlot(const PropertyVO& property, BuildingSlotEnum slot) const override;
    Engine::Vector3 GetStructureSlotPosition(const PropertyDefinition& property, BuildingSlotEnum slot,
                                             CityGroupCell::Orientation orientation) const override;

private:
    std::span<const DecorationEntry> GetDecorations(const PropertyDefinition& property) const override;
    Engine::Vector3 GetDecorationPosition(const DecorationEntry& entry,
                                          const PropertyDefinition& property) const override;
    // The property may be null, which stands for a plot that is still for sale.
    PropertyView& GetPropertyView(const PropertyDefinition& definition, const PropertyPtr& property,
                                  const CityGroupViewConfiguration& layout);

    void OnTapPropertyMessage(const CityInteractionMessages::TapPropertyMessage& message);
    void OnPropertyBuildMessage(const PropertyMessages::PropertyBuildMessage& message);
    void OnPropertyUpdatedMessage(const PropertyMessages::PropertyUpdatedMessage& message);
    void OnPropertyUnlockedMessage(const PropertyMessages::PropertyUnlockedMessage& message);

    // Holds at most one view per definition ID. An entry appears when the property is first drawn,
    // and nothing in this class removes it.
    Engine::OrderedMap<std::string, Engine::Handle<PropertyView>> _propertyViews;
    Engine::Inject<CityGroupPositionsRegistry> _cityGroupPositionsRegistry;
    Engine::Inject<PropertyViewFactory> _propertyViewFactory;
    Engine::Inject<Core::IUiService> _uiService;
};

} // namespace Zavrinto::Game
