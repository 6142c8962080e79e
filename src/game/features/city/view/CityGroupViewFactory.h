#pragma once

#include "game/assets/TemplateViewFactory.h"

namespace Zavrinto::Game {

/// Base of the factories of quarters and properties, which both show a graphic while the plot is empty.
template <class View>
class CityGroupViewFactory : public TemplateViewFactory<View> {
public:
    /// Gets an instance at the scene's root.
    using OnGraphicCreated = Engine::Callback<Engine::SceneObject&>;

protected:
    /// When neither can be loaded, the default fallback arrives.
    void CreateGraphic(const Engine::AssetReference& reference, std::string fallbackAddress, OnGraphicCreated onCreated)
    {
        const TemplateViewFactoryBase::OnLoaded deliver(this, [onCreated](const Engine::Template& graphic) {
            if (onCreated)
                onCreated(graphic.Instantiate());
        });
        const auto deliverOrFallBack = [this, deliver, fallbackAddress](const Engine::Template& graphic) {
            if (graphic)
                deliver(graphic);
            else
                this->LoadAsset(fallbackAddress, deliver);
        };
        this->LoadAsset(reference, {this, deliverOrFallBack}, &TemplateViewFactoryBase::NoFallback);
    }
};

} // namespace Zavrinto::Game
